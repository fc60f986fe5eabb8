#include "platform/office/ZipArchive.h"

#include <vector>

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include "platform/core/Errors.h"

namespace zelva {

namespace {

QString errorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString motivo = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return motivo;
}

// Folders parted by "/", none of them empty, "." or "..", nor the path
// absolute: a member never lands outside the folder it is unpacked to.
bool safePath(const QString& path)
{
    if (path.isEmpty() || path.contains(u'\\'))
        return false;
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

}  // namespace

struct ZipArchiveReader::Impl {
    QByteArray bytes;  // libzip reads from them for the reader's whole life
    QString what;
    zip_t* archive = nullptr;
};

struct ZipArchiveWriter::Impl {
    QString path;
    zip_t* archive = nullptr;
    // The bytes of each member stay alive until the archive is written.
    std::vector<std::unique_ptr<QByteArray>> members;
};

ZipArchiveWriter::ZipArchiveWriter(const QString& path) : d(std::make_unique<Impl>())
{
    d->path = path;
    int erro = 0;
    d->archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!d->archive)
        throw Exception(
            QStringLiteral("Não foi possível criar o arquivo compactado \"%1\": %2").arg(path, errorText(erro)));
}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (d->archive)
        zip_discard(d->archive);
}

qint64 ZipArchiveWriter::add(void* source, const QString& memberPath, const QString& what)
{
    auto* fonte = static_cast<zip_source_t*>(source);
    const QByteArray nome = memberPath.toUtf8();
    const zip_int64_t indice =
        fonte ? zip_file_add(d->archive, nome.constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (indice < 0) {
        if (fonte)
            zip_source_free(fonte);
        throw Exception(QStringLiteral("Não foi possível compactar \"%1\": %2")
                            .arg(what, QString::fromUtf8(zip_strerror(d->archive))));
    }
    return indice;
}

void ZipArchiveWriter::AddFile(const QString& file, const QString& memberName)
{
    if (memberName.isEmpty() || QFileInfo(memberName).fileName() != memberName)
        throw Exception(QStringLiteral("Nome inválido para o arquivo compactado: \"%1\"").arg(memberName));
    QFile origem(file);
    if (!origem.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler \"%1\" para compactar: %2").arg(file, origem.errorString()));
    AddBytes(origem.readAll(), memberName);
}

void ZipArchiveWriter::AddBytes(const QByteArray& bytes, const QString& memberPath, bool stored)
{
    if (!safePath(memberPath))
        throw Exception(QStringLiteral("Nome inválido para o arquivo compactado: \"%1\"").arg(memberPath));
    auto guardado = std::make_unique<QByteArray>(bytes);
    const qint64 indice = add(zip_source_buffer(d->archive, guardado->constData(), zip_uint64_t(guardado->size()), 0),
                              memberPath, memberPath);
    zip_set_file_compression(d->archive, zip_uint64_t(indice), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    d->members.push_back(std::move(guardado));
}

void ZipArchiveWriter::AddMember(const ZipArchiveReader& from, const QString& memberPath)
{
    const qint64 indice = from.indexOf(memberPath);
    add(zip_source_zip(d->archive, static_cast<zip_t*>(from.d->archive), zip_uint64_t(indice), ZIP_FL_COMPRESSED, 0, 0),
        memberPath, memberPath);
}

void ZipArchiveWriter::Close()
{
    if (zip_close(d->archive) != 0) {
        const QString motivo = QString::fromUtf8(zip_strerror(d->archive));
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo compactado \"%1\": %2").arg(d->path, motivo));
    }
    d->archive = nullptr;
    d->members.clear();
}

ZipArchiveReader::ZipArchiveReader(QByteArray bytes, const QString& what) : d(std::make_unique<Impl>())
{
    d->bytes = std::move(bytes);
    d->what = what;
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(d->bytes.constData(), zip_uint64_t(d->bytes.size()), 0, &erro);
    if (fonte)
        d->archive = zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!d->archive) {
        const QString motivo = QString::fromUtf8(zip_error_strerror(&erro));
        if (fonte)
            zip_source_free(fonte);
        zip_error_fini(&erro);
        throw Exception(QStringLiteral("%1 não é um arquivo compactado legível: %2").arg(what, motivo));
    }
    zip_error_fini(&erro);
}

ZipArchiveReader::~ZipArchiveReader()
{
    if (d->archive)
        zip_discard(d->archive);
}

bool ZipArchiveReader::IsArchive(const QByteArray& bytes)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro);
    zip_t* archive = fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &erro) : nullptr;
    if (archive)
        zip_discard(archive);
    else if (fonte)
        zip_source_free(fonte);
    zip_error_fini(&erro);
    return archive != nullptr;
}

QStringList ZipArchiveReader::Names() const
{
    QStringList nomes;
    const zip_int64_t total = zip_get_num_entries(d->archive, 0);
    for (zip_int64_t i = 0; i < total; ++i)
        if (const char* nome = zip_get_name(d->archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            nomes << QString::fromUtf8(nome);
    return nomes;
}

qint64 ZipArchiveReader::indexOf(const QString& memberPath) const
{
    const zip_int64_t indice = zip_name_locate(d->archive, memberPath.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (indice < 0)
        throw Exception(QStringLiteral("%1 não tem o arquivo \"%2\".").arg(d->what, memberPath));
    return indice;
}

bool ZipArchiveReader::Contains(const QString& memberPath) const
{
    return zip_name_locate(d->archive, memberPath.toUtf8().constData(), ZIP_FL_ENC_GUESS) >= 0;
}

bool ZipArchiveReader::Stored(const QString& memberPath) const
{
    zip_stat_t info;
    zip_stat_init(&info);
    return zip_stat_index(d->archive, zip_uint64_t(indexOf(memberPath)), 0, &info) == 0
           && (info.valid & ZIP_STAT_COMP_METHOD) && info.comp_method == ZIP_CM_STORE;
}

QByteArray ZipArchiveReader::Read(const QString& memberPath, qint64 maxSize) const
{
    const qint64 indice = indexOf(memberPath);
    zip_stat_t info;
    zip_stat_init(&info);
    const bool medido = zip_stat_index(d->archive, zip_uint64_t(indice), 0, &info) == 0 && (info.valid & ZIP_STAT_SIZE);
    const auto grandeDemais = [&] {
        return Exception(QStringLiteral("%1: \"%2\" passa de %3 bytes descompactado: recusado.")
                             .arg(d->what, memberPath)
                             .arg(maxSize));
    };
    if (medido && qint64(info.size) > maxSize)
        throw grandeDemais();
    zip_file_t* arquivo = zip_fopen_index(d->archive, zip_uint64_t(indice), 0);
    if (!arquivo)
        throw Exception(QStringLiteral("%1: não foi possível ler \"%2\": %3")
                            .arg(d->what, memberPath, QString::fromUtf8(zip_strerror(d->archive))));
    // The size the archive tells may lie: no more than the cap is read.
    QByteArray bytes;
    char bloco[65536];
    zip_int64_t lidos = 0;
    while ((lidos = zip_fread(arquivo, bloco, sizeof bloco)) > 0) {
        if (bytes.size() + lidos > maxSize) {
            zip_fclose(arquivo);
            throw grandeDemais();
        }
        bytes.append(bloco, qsizetype(lidos));
    }
    const QString falha = lidos < 0 ? QString::fromUtf8(zip_file_strerror(arquivo)) : QString();
    zip_fclose(arquivo);
    if (!falha.isEmpty())
        throw Exception(QStringLiteral("%1: não foi possível ler \"%2\": %3").arg(d->what, memberPath, falha));
    return bytes;
}

}  // namespace zelva
