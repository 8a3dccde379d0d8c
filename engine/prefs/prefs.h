#pragma once
// The device's key-value store: 32-bit ints and floats by string key, kept in one file.
//
// Every change is on disk when the call returns (see durable_file.h), so a kill at any moment loses
// nothing already written. The folder holds:
//   prefs          the store (format in prefs_format.h)
//   prefs.bak      the store as it was before the latest write
//   prefs.tmp      a write in progress
//   prefs.corrupt-N, prefs.bak.corrupt-N  damaged copies found at start-up, kept for inspection
// A damaged main file is reported in the log and moved aside; the store falls back to prefs.bak and
// writes it out again as the main file. A file that cannot be read at all (no permission, not a regular
// file) is not damaged: it is reported and left alone, and the store then keeps its changes in memory
// only, so a later write cannot replace a copy the game could not see.
//
// Changes made between begin() and commit() reach the disk together in one write, so a kill leaves
// either all of them or none (Transaction does the pair for a scope).
//
// A key holds one value: setting an int under a float's key replaces it. Reading a key of the other
// type returns the fallback. Values of types this version does not know survive every rewrite.
#include "engine/core/system.h"
#include "engine/prefs/prefs_format.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An engine system only so that game code can find it through Engine::system<Prefs>(); it has no
// frame work. It also works on its own (the save dump tool).
class Prefs : public EngineSystem {
  public:
    enum class Access {
        ReadWrite,
        // Reads only: never creates, renames or rewrites a file (the save dump tool).
        ReadOnly,
        // Starts empty and touches no file at all: a replay plays without the player's saves.
        Memory,
    };

    // Loads the store kept in `folder`, creating the folder if needed (ReadWrite).
    explicit Prefs(std::filesystem::path folder, Access access = Access::ReadWrite);

    // The per-user preference folder of this platform, or an empty path (after logging why).
    static std::filesystem::path defaultFolder();

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void deleteKey(std::string_view key);
    void deleteAll();

    // Holds every change back until the matching commit(); pairs nest, and the outermost commit writes
    // the file once when anything changed.
    void begin();
    void commit();
    class Transaction {
      public:
        explicit Transaction(Prefs& prefs) : prefs_(prefs) { prefs_.begin(); }
        ~Transaction() { prefs_.commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        Prefs& prefs_;
    };

    // From hold() to release() changes stay in memory, and release() undoes them: a recorded run
    // watched in the game plays on the saves as they are and leaves them so.
    void hold();
    void release();

    // False when changes stay in memory only (read-only, or the file could not be read).
    bool saving() const { return saving_; }
    // False when a copy of the store was there but could not be read.
    bool couldRead() const { return couldRead_; }
    // How many times the file has been replaced since the store was opened.
    int writes() const { return writes_; }

    // Every entry in key order, including those of unknown types (see describePref).
    const PrefMap& entries() const { return entries_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    enum class Loaded { Missing, Fine, Damaged, Unreadable };

    void set(std::string_view key, PrefValue value);
    void changed();
    void load();
    Loaded loadFrom(const std::filesystem::path& file);
    void save();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::filesystem::path temp_;
    PrefMap entries_;
    bool saving_ = true; // files may be created, renamed and rewritten
    bool couldRead_ = true;
    int openTransactions_ = 0;
    bool unsaved_ = false; // changed inside an open transaction
    int writes_ = 0;
    std::optional<std::pair<PrefMap, bool>> held_; // the entries and saving_ as hold() found them
};

} // namespace engine
