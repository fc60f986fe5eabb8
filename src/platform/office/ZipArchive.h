#pragma once

#include <memory>

#include <QString>

namespace zelva {

// A ZIP archive being written, its members deflated. The archive takes its
// name only when Close() finishes it (libzip writes a temporary beside it
// and renames it), so a run that fails part-way leaves no half archive; a
// writer destroyed unclosed leaves nothing. Failures raise naming the
// archive or the member.
class ZipArchiveWriter {
public:
    // Replaces an archive of that name once closed.
    explicit ZipArchiveWriter(const QString& path);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    // The file's bytes under the member name (a name without folders).
    void AddFile(const QString& file, const QString& memberName);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace zelva
