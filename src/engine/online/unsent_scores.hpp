/// The scores that a server may not have yet, kept in a file of their own in the data folder until it has them, so that
/// neither a busy server nor quitting loses one. Only the best of each board is kept: a board holds only each player's
/// best anyway.
#pragma once

#include <filesystem>

#include "engine/core/json.hpp"

namespace engine::online {

struct UnsentScore {
    std::string board;
    double score = 0.0;
    /// An object or null.
    Json metadata;
};

class UnsentScores {
public:
    explicit UnsentScores(std::filesystem::path file) : path(std::move(file)) {}

    /// Returns the better of the score and the board's unsent one, which is the one to send. Throws `FileError` when
    /// the file cannot be written.
    UnsentScore Keep(const UnsentScore& score);
    /// Once the board holds `best` for the player, an unsent score that does not beat it is sent.
    void Settle(const std::string& board, double best);
    /// Throws `FileError` for a file that cannot be read as it was written, and is then left as it was.
    std::vector<UnsentScore> All() const;

    const std::filesystem::path& File() const { return path; }

private:
    void Write(const std::vector<UnsentScore>& scores) const;

    const std::filesystem::path path;
};

}  // namespace engine::online
