#pragma once

namespace carrots {}
