/*
 * Turns a command line into a call of one designer command. A static table holds the name,
 * function, accepted flags and help texts; runTool looks the command up there, checks the flags
 * against its entry, opens the content folder and hands over a ToolContext. Mistakes in the
 * command line are printed to stderr and return 2 before any command runs, while after that the
 * command's own result is returned.
 */
#include "tools/designer/tools.h"

#include "tools/designer/commands.h"

#include <algorithm>
#include <cstdio>

namespace designer {
namespace {

// One table entry per command. usage serves both the help and the message for an unknown flag, so
// it has to agree with flags, which is what the parser checks.
struct Tool {
    const char* name;
    int (*run)(ToolContext&);
    std::vector<std::string> flags; // each takes a value; --content is always accepted
    const char* usage;
    const char* summary;
};

const std::vector<Tool>& tools() {
    // Built on the first call and kept, so iterators into it stay valid across calls. Its order is
    // the order of the help, and a new command needs an entry here besides its declaration in
    // commands.h.
    static const std::vector<Tool> list = {
        {"Debug_SearchRooms",
         commands::Debug_SearchRooms,
         {"--level-index", "--room-type", "--time-of-day"},
         "[--level-index N] [--room-type TYPE] [--time-of-day TIME]",
         "log the rooms of the level data of that type and/or time of day (in one level, or all); without\n"
         "      flags the search settings written in the level data apply"},
        {"RegisterInLevelData",
         commands::RegisterInLevelData,
         {"--scene"},
         "--scene NAME",
         "copy the level scene's rooms (its FlowController's rooms) into the level data it names and\n"
         "      regroup them; a scene not listed yet is added as a new level"},
        {"AssociateEnemiesToRooms",
         commands::AssociateEnemiesToRooms,
         {"--scene"},
         "--scene NAME",
         "fill each room's containedEnemies of the level scene with the enemies standing inside the\n"
         "      room's camera area, borders included"},
        {"AssignTimerText",
         commands::AssignTimerText,
         {"--scene"},
         "--scene NAME",
         "when the scene's LevelTimer has no timerText, set it to the first UI label whose name\n"
         "      contains \"timer\""},
        {"DeleteTimesForThisLevel",
         commands::DeleteTimesForThisLevel,
         {"--scene", "--password", "--save-dir"},
         "--scene NAME --password TEXT [--save-dir DIR]",
         "forget the level's best times when the password matches the clear password setting of the\n"
         "      scene's LevelTimer; the last time, the clear and the progress stay"},
        {"TestSaveClearedLevel",
         commands::TestSaveClearedLevel,
         {"--scene", "--time", "--save-dir"},
         "--scene NAME [--time SECONDS] [--save-dir DIR]",
         "store a clear time among the level's best times (the scene's LevelTimer timeToSave unless\n"
         "      --time is given) without marking the level cleared"},
        {"TestLoadLevelTimes",
         commands::TestLoadLevelTimes,
         {"--scene", "--save-dir"},
         "--scene NAME [--save-dir DIR]",
         "log the level's stored best times"},
    };
    return list;
}

void printHelp() {
    std::printf(
        "umbral tool NAME [FLAGS]   the designer's commands (every one also takes --content DIR;\n"
        "                           --save-dir DIR is the device's own save folder when not given)\n\n");
    std::printf("  help\n      list the commands\n");
    // A summary that runs over one line brings its own line break and the six spaces that align
    // it.
    for (const Tool& t : tools())
        std::printf("  %s %s\n      %s\n", t.name, t.usage, t.summary);
}

// Prints directly instead of logging, and returns the exit code so that callers can report and
// leave in one statement.
int usageError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

} // namespace

int runTool(const std::vector<std::string>& args, const engine::TypeRegistry& registry,
            const std::string& defaultContentFolder) {
    if (args.empty() || args[0] == "help") {
        printHelp();
        return 0;
    }
    auto tool =
        std::find_if(tools().begin(), tools().end(), [&](const Tool& t) { return args[0] == t.name; });
    if (tool == tools().end())
        return usageError("umbral tool: no command '" + args[0] + "' (umbral tool help lists them)");

    std::map<std::string, std::string> flags;
    // Flags and values come in pairs after the name: with "TestLoadLevelTimes --scene tutorial
    // --content DIR" the flags are at 1 and 3. The word after a flag is taken as its value even if
    // it looks like a flag itself.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& f = args[i];
        const bool known = f == "--content" || std::count(tool->flags.begin(), tool->flags.end(), f) > 0;
        if (!known)
            return usageError("umbral tool " + args[0] + ": unknown flag '" + f + "' (" + tool->usage + ")");
        if (i + 1 >= args.size()) return usageError("umbral tool " + args[0] + ": " + f + " needs a value");
        // When a flag is repeated, the last value wins.
        flags[f] = args[i + 1];
    }
    // Read before the map is moved into the context below.
    const std::string folder = flags.count("--content") ? flags["--content"] : defaultContentFolder;
    if (!std::filesystem::is_directory(folder))
        return usageError("umbral tool: the content folder '" + folder + "' cannot be read");
    // Opened anew on each run, so a command sees the files as earlier runs left them. It is
    // declared before ctx, which keeps a reference to it.
    engine::Content content(folder, registry);
    ToolContext ctx{registry, content, std::move(flags)};
    return tool->run(ctx);
}

} // namespace designer
