// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score board and the clearing of the scores.
#include "app/Unit1.h"
#include "scores/BoardOrder.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreReader.h"

namespace carrots {
namespace {

// One row per record in file order: name, time and kills as text. The kills are emptied
// once the record's board line is written, as every row's line is by the time the board
// shows.
TBestZeitMatrix scoreTable(const std::vector<ScoreRecord>& records) {
  TBestZeitMatrix table;
  table.reserve(records.size());
  for (const ScoreRecord& r : records) table.push_back({r.name, std::to_string(r.time), ""});
  return table;
}

}  // namespace

// A missing file or one without record lines is an empty score list, not an error: the
// board shows empty, as after the scores were cleared.
void TForm1::Label1Click() {
  Label11->Show();
  Label1->Hide();
  Label4->Hide();
  Label5->Hide();
  Label6->Show();
  Label17->Hide();
  const std::vector<ScoreRecord> records = ReadScoreRecords();
  vars.bestzeit = scoreTable(records);
  Memo1->setLines(BoardLines(records));
  Memo1->Show();
  Label2->Show();
}

void TForm1::Label6Click() {
  Label1->Show();
  Label4->Show();
  Label5->Show();
  Label6->Hide();
  Memo1->Hide();
  Label2->Hide();
  Label11->Hide();
  Memo1->clear();
}

void TForm1::Label11Click() {
  Memo1->Hide();
  Label2->Hide();
  Label6->Hide();
  Label11->Hide();
  application().ShowMessage("Are you sure? You really wanna delete all highscores?");
  Label12->Show();
  CheckBox1->Show();
  CheckBox2->Show();
}

// The file is rewritten before "Highscores deleted" shows, so a failed rewrite never
// reports success; it leaves the confirmation up with its error shown.
void TForm1::Label12Click() {
  const bool yes = CheckBox1->Checked();
  const bool no = CheckBox2->Checked();
  if (yes == no) {
    application().ShowMessage("You have to check either box");
    return;
  }
  if (yes) {
    CreateScoreFile();
    application().ShowMessage("Highscores deleted");
  }
  Memo1->Show();
  Label2->Show();
  Label6->Show();
  Label11->Show();
  if (yes) Memo1->clear();
  CheckBox1->Hide();
  CheckBox2->Hide();
  Label12->Hide();
}

}  // namespace carrots
