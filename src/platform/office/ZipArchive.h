#pragma once

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelva {

class ZipArchiveReader;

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
    // The bytes under the member's path, its folders parted by "/" ("word/
    // document.xml"); a path that is absolute or has an empty, "." or ".."
    // part is refused. Stored as they are when told (the "mimetype" an
    // OpenDocument file begins with must be), else deflated.
    void AddBytes(const QByteArray& bytes, const QString& memberPath, bool stored = false);
    // A member of an archive being read, copied as it lies there, its
    // compressed data untouched. The reader must stay until Close().
    void AddMember(const ZipArchiveReader& from, const QString& memberPath);
    void Close();

private:
    qint64 add(void* source, const QString& memberPath, const QString& what);
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A ZIP archive read from its bytes (an office document kept in the
// database). A member is read whole and only up to the size the caller
// allows: a few kilobytes of archive may inflate to gigabytes. Failures
// raise naming `what` ("O modelo contrato.docx") and the member.
class ZipArchiveReader {
public:
    ZipArchiveReader(QByteArray bytes, const QString& what);
    ~ZipArchiveReader();
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    // Whether the bytes are a ZIP archive libzip can read.
    [[nodiscard]] static bool IsArchive(const QByteArray& bytes);

    // The members in the archive's order.
    [[nodiscard]] QStringList Names() const;
    [[nodiscard]] bool Contains(const QString& memberPath) const;
    // The member's bytes, refused when it inflates past maxSize.
    [[nodiscard]] QByteArray Read(const QString& memberPath, qint64 maxSize) const;
    // Kept without compression.
    [[nodiscard]] bool Stored(const QString& memberPath) const;

private:
    friend class ZipArchiveWriter;
    [[nodiscard]] qint64 indexOf(const QString& memberPath) const;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace zelva
