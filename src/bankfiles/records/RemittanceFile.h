#pragma once

#include <memory>

#include <sys/types.h>

#include <QString>
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"

namespace zelva {

// The remittance file a writer writes and the post-write check reads. The
// records are held in memory until the file is complete and checked; only
// then are they written into a temporary file beside the final one, flushed
// to the disk, and the temporary takes the final name: a run that fails a
// check or part-way, or a machine that stops, leaves no file that looks like
// a remittance the bank could receive. Every failure names the file and the
// system's own reason ("No space left on device").
class RemittanceFile {
public:
    // The system calls the records go through; a test gives failing ones to
    // see what the user reads when the disk is full.
    struct SystemCalls {
        ssize_t (*write)(int fd, const void* data, size_t size);
        int (*fsync)(int fd);
    };
    [[nodiscard]] static SystemCalls& Calls();

    RemittanceFile();
    ~RemittanceFile();
    RemittanceFile(const RemittanceFile&) = delete;
    RemittanceFile& operator=(const RemittanceFile&) = delete;

    // The path the file will have (and, once closed, has).
    void Assign(const QString& path);
    [[nodiscard]] const QString& FileName() const { return m_path; }

    // Starts an empty file; raises EInOutError when the final file's folder
    // is missing or takes no new file, before any record is made.
    void Rewrite();
    [[nodiscard]] bool IsOpen() const;
    // One record: the text in Windows-1252, one byte per character, then CR LF.
    void WriteLn(const QString& line);
    // The records written so far, as the file will hold them, each without
    // its line end: what the check reads before the file exists.
    [[nodiscard]] TextLines Records() const;
    // Completes the file: the records reach a temporary file a block at a
    // time, all is flushed to the disk, then the temporary takes the final
    // name. It never replaces a file of that name; then it raises and
    // nothing is left. A failure to write raises with the system's reason.
    void Close();
    // Drops an unfinished file; nothing when none is open.
    void Discard();

    // The lines of the closed file, each without its line end (CR LF, LF or a
    // lone CR), decoded one character per byte. A last line without a line
    // end counts; a line end at the very end opens no further line.
    [[nodiscard]] TextLines ReadLines() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_path;
};

// A failure to create, write or move the remittance file.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// What the twelve writers and the post-write check share for the life of the
// library. One run at a time: the host's sending dialog is modal.
struct RemittanceState {
    RemittanceFile ArquivoRemessa;
    int ErroRemessa = 0;                 // 0 while nothing is wrong
    int QuantidadeRegistrosDetalhe = 0;  // kept by the writers, compared by the check
};

// The library's one instance.
[[nodiscard]] RemittanceState& EstadoRemessa();

}  // namespace zelva
