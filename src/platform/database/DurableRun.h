#pragma once

#include <optional>

#include "platform/core/WholeFile.h"

namespace zelva {

class TDatabase;

// A run of many short writes made durable as a whole, as a boleto run's
// thousand files and records: inside it, neither the files written whole
// (WholeFile) nor the session's commits wait for the disk one by one.
// Durable() puts the files and their folders on the disk, then the
// session's commits, in that order. Call it before anything of the run
// leaves the machine (a print, an e-mail), so that nothing which went out
// can be lost to a crash and given again. Done() makes the run durable a
// last time and ends it: what follows waits for the disk as before. A run
// left without Done() is made durable as far as the disk lets.
class TDurableRun {
public:
    explicit TDurableRun(TDatabase& db);
    ~TDurableRun();
    TDurableRun(const TDurableRun&) = delete;
    TDurableRun& operator=(const TDurableRun&) = delete;

    // Raises Exception when the disk refuses a file or the database.
    void Durable();
    void Done();

private:
    void end();

    TDatabase& m_db;
    std::optional<FileBatch> m_files;
    bool m_deferring = false;
};

}  // namespace zelva
