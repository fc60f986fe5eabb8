#pragma once

#include <memory>

#include <sys/types.h>

#include <QString>
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"

namespace zelva {

// The remittance file a writer writes and the post-write check re-reads.
// The records go first into a temporary file beside the final one, which
// is flushed to the disk and only then takes the final name: a run that
// fails part-way, or a machine that stops, leaves no file that looks like a
// remittance the bank could receive. Every failure names the file and the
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

    // Starts an empty temporary file in the final file's directory; raises
    // EInOutError when it cannot be created.
    void Rewrite();
    [[nodiscard]] bool IsOpen() const;
    // One record: the text in Windows-1252, one byte per character, then CR LF.
    // Records reach the temporary file a block at a time; a failure to write
    // raises here, from a later record, or from Close, with the same text.
    void WriteLn(const QString& line);
    // Completes the file: the records still gathered are written, all is
    // flushed to the disk, then the temporary takes the final name. It never
    // replaces a file of that name; then it raises and nothing is left.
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
