#include "edoc/server/Tx2.h"

#include <QCryptographicHash>
#include <QSaveFile>

#include "frame/layout/Record.h"
#include "frame/text/SqlBlocks.h"
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// A field line on the field-layout layer: the three parts are written as
// given, so the line is as long as the name and the value make it.
const layout::RecordKind kLinhaTx2{"Linha TX2",
                                   {{"Campo", 1, 1, layout::Kind::Livre},
                                    {"Igual", 2, 2, layout::Kind::Livre, "="},
                                    {"Valor", 3, 3, layout::Kind::Livre}}};

QString linha(layout::Record& registro, const QString& campo, const QString& valor)
{
    registro.set("Campo", campo).set("Valor", valor);
    return registro.text();
}

// A value's lines joined into one; a value of one line only trimmed, as
// joining leaves it.
QString umaLinha(const QString& valor)
{
    for (const QChar c : valor)
        if (c == u'\r' || c == u'\n')
            return JuntaLinhas(valor).trimmed();
    return valor.trimmed();
}

}  // namespace

QString LinhaTx2(const QString& campo, const QString& valor)
{
    layout::Record registro(kLinhaTx2);
    return linha(registro, campo, valor);
}

void AdicionarCamposTX2(QStringList& lista, TQuery& query)
{
    const int colunas = query.FieldCount();
    if (colunas < 2)
        return;
    layout::Record registro(kLinhaTx2);
    for (int i = 0; i < colunas - 1; ++i) {
        TField& campo = query.Fields(i);
        if (campo.IsNull())
            continue;
        // A number of known places is written with every one of them
        // ("100000.00"), any other in its plain digits ("100000").
        const TFieldType tipo = campo.DataType();
        registro.set("Campo", campo.FieldName());
        if ((tipo == TFieldType::Integer || tipo == TFieldType::Float) && campo.Scale() >= 0)
            registro.set("Valor", campo.AsDecimal());
        else
            registro.set("Valor", umaLinha(campo.AsString()));
        lista << registro.text();
    }
}

QStringList LoteTX2(qint64 numeroLote, const QStringList& documentos, bool ignorarModo)
{
    QStringList lote{QStringLiteral("NumLote=") + QString::number(numeroLote), QStringLiteral("Formato=tx2")};
    lote += documentos;
    if (ignorarModo)
        lote << QStringLiteral("ignorarmodo=true");
    return lote;
}

QString TextoTX2(const QStringList& linhas) { return linhas.join(QStringLiteral("\r\n")); }

void GravarArquivoTX2(const QString& arquivo, const QStringList& linhas)
{
    QSaveFile f(arquivo);
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += toWindows1252(linha) + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o TX2 em \"%1\": %2").arg(arquivo, f.errorString()));
}

QString GuardarTextoTX2(const QString& tabela, const QString& chave, double id, const QStringList& linhas)
{
    TQuery q(QStringLiteral("Data_Base"));
    try {
        q.SQL.Add(QStringLiteral("UPDATE %1 SET ARQUIVO_TX2 = :ARQUIVO_TX2 WHERE %2 = :ID").arg(tabela, chave));
        q.ParamByName(QStringLiteral("ARQUIVO_TX2")).SetAsString(TextoTX2(linhas));
        q.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
        q.ExecSQL();
        return {};
    } catch (const EDatabaseError& e) {
        const QString emPalavras = refusalInUserWords(e, &q, {});
        return emPalavras.isEmpty() ? e.Message() : emPalavras;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString HashCSRT(const QString& idCsrt, const QString& chaveAcesso)
{
    const QString codigo = Settings::value(QStringLiteral("edoc"), QStringLiteral("csrt_") + idCsrt.trimmed());
    if (codigo.isEmpty())
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash((codigo + chaveAcesso).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

}  // namespace zelva::edoc
