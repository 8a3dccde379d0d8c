#pragma once
// One function per designer command (one file each); tools.cpp lists them with their flags.
#include "tools/designer/tool_support.h"

namespace designer::commands {
int Debug_SearchRooms(ToolContext& ctx);
int RegisterInLevelData(ToolContext& ctx);
int DeleteTimesForThisLevel(ToolContext& ctx);
int TestSaveClearedLevel(ToolContext& ctx);
int TestLoadLevelTimes(ToolContext& ctx);
int AssociateEnemiesToRooms(ToolContext& ctx);
int AssignTimerText(ToolContext& ctx);
} // namespace designer::commands
