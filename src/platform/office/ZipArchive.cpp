#include "platform/office/ZipArchive.h"

#include <vector>

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include "platform/core/Errors.h"

namespace zelva {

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
    if (!d->archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, erro);
        const QString motivo = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw Exception(QStringLiteral("Não foi possível criar o arquivo compactado \"%1\": %2").arg(path, motivo));
    }
}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (d->archive)
        zip_discard(d->archive);
}

void ZipArchiveWriter::AddFile(const QString& file, const QString& memberName)
{
    if (memberName.isEmpty() || QFileInfo(memberName).fileName() != memberName)
        throw Exception(QStringLiteral("Nome inválido para o arquivo compactado: \"%1\"").arg(memberName));
    QFile origem(file);
    if (!origem.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler \"%1\" para compactar: %2").arg(file, origem.errorString()));
    auto bytes = std::make_unique<QByteArray>(origem.readAll());
    zip_source_t* fonte = zip_source_buffer(d->archive, bytes->constData(), zip_uint64_t(bytes->size()), 0);
    const QByteArray nome = memberName.toUtf8();
    const zip_int64_t indice = fonte ? zip_file_add(d->archive, nome.constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (indice < 0) {
        if (fonte)
            zip_source_free(fonte);
        throw Exception(QStringLiteral("Não foi possível compactar \"%1\": %2")
                            .arg(file, QString::fromUtf8(zip_strerror(d->archive))));
    }
    zip_set_file_compression(d->archive, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
    d->members.push_back(std::move(bytes));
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

}  // namespace zelva
