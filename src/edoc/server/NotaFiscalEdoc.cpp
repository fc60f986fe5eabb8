/*
 * Reads, checks and updates one fiscal note at a time, found by its id, through short statements
 * on a single named connection. Most look-ups go through valorDaNota, which answers a null for a
 * missing row, and most setters go through blocoDaNota, which wraps their lines in an anonymous
 * block and turns a failure into an Exception with a text for the user. The checks return quietly
 * when the note passes and throw when it does not. The e-mail functions append lines to the
 * caller's TX2 list and leave it untouched when there is no address. No results are kept between
 * calls.
 */
#include "edoc/server/NotaFiscalEdoc.h"

#include <utility>
#include <vector>

#include "edoc/server/Tx2.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// The connection name given to every TQuery built in this file.
const QString kBase = QStringLiteral("Data_Base");

// The first column of the note's row of the statement (":ID_NOTA" bound),
// null when there is none.
QVariant valorDaNota(const QString& sql, double idNota)
{
    // The statement must contain ":ID_NOTA", which is always bound here. Only the first column of
    // the first row is read, so each caller selects a single value.
    TQuery q(kBase);
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
    q.Open();
    // Emptiness is tested first, so the field is read only when there is a row. The null QVariant
    // then converts to 0 through toInt and to an empty text through toString, which is what
    // callers get for a missing note.
    return q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
}

}  // namespace

QString buscarModeloNota(double idNota)
{
    // The outer join still returns the note's row when no model matches, with a null code. That
    // null, a code of blanks and a missing note all become an empty text here and so end as "55".
    const QString modelo = valorDaNota(QStringLiteral("SELECT /*PRG# 9100*/ M.CODIGO FROM ZELVA_NFE.NOTA_FISCAL N,"
                                                      " ZELVA_FIS.MODELO_DOCUMENTO_EFD M"
                                                      " WHERE M.ID_MODELO_DOCUMENTO_EFD(+) = N.ID_MODELO_DOCUMENTO_EFD"
                                                      "   AND N.ID_NOTA_FISCAL = :ID_NOTA"),
                                       idNota)
                               .toString()
                               .trimmed();
    return modelo.isEmpty() ? QStringLiteral("55") : modelo;
}

int buscarEmpresaNotaFiscal(double idNota)
{
    // Gives 0 when the note does not exist or its company is null.
    return valorDaNota(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA"), idNota)
        .toInt();
}

int buscarTipoDocumentoNota(double idNota)
{
    // A 0 comes back for an entry note and equally for a missing note or a null column, so the
    // result alone does not prove that the note exists.
    return valorDaNota(QStringLiteral("SELECT TIPO_DOCUMENTO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA"), idNota)
        .toInt();
}

QString buscarCNPJIntermediadorNota(double idNota)
{
    // The category is reached through the note's CATEGORIA; a note without a matching one yields
    // no row and an empty text.
    return valorDaNota(QStringLiteral("SELECT C.CNPJ_INTERMEDIADOR FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_VEN.CATEGORIA_PEDIDO C"
                                      " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA AND N.ID_NOTA_FISCAL = :ID_NOTA"),
                       idNota)
        .toString();
}

QString buscarPerfilIntermediadorNota(double idNota)
{
    return valorDaNota(QStringLiteral("SELECT C.IDENTIFICACAO_PERFIL FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_VEN.CATEGORIA_PEDIDO C"
                                      " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA AND N.ID_NOTA_FISCAL = :ID_NOTA"),
                       idNota)
        .toString();
}

std::optional<TDateTime> buscarVigenciaNotaTecnica(const QString& nota, int empresa, const QString& modelo, double versao,
                                                   const QString& ambiente)
{
    // The date is worked out by the database function from the five values. A select on DUAL gives
    // one row whatever they are, so only a null needs testing, and it becomes nullopt instead of a
    // zero date.
    TQuery q(kBase);
    q.SQL.Add(QStringLiteral("SELECT ZELVA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO,"
                             " :AMBIENTE) VIGENCIA FROM DUAL"));
    q.ParamByName(QStringLiteral("CODTECNICO")).SetAsString(nota);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    if (q.Fields(0).IsNull())
        return std::nullopt;
    return q.Fields(0).AsDateTime();
}

QString descricaoSituacaoNFe(const QString& letra)
{
    TQuery q(kBase);
    // The cut to 100 characters is made in the statement, so the column itself is never longer.
    q.SQL.Add(QStringLiteral("SELECT SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL"));
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(letra);
    q.Open();
    return q.Fields(0).AsString();
}

void setarSituacaoNFeDigitacao(double idNota)
{
    // The try covers the connection, the binding and the execution alike, so a failure in any of
    // them reaches the caller under the same heading.
    try {
        TQuery q(kBase);
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral("  UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID_NOTA;"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The carriage return separates the user's text from the database's, which is read as
        // UTF-8.
        throw Exception(QStringLiteral("Problemas ao setar a NFe em digitação\r") + QString::fromUtf8(e.what()));
    }
}

namespace {

// One short block on the note (":ID_NOTA" and the other values bound),
// committed; a failure raises the text given (a carriage return and the
// database's text after it, unless the text ends in "!").
void blocoDaNota(const QStringList& corpo, double idNota, const QString& falha,
                 const std::vector<std::pair<QString, QString>>& textos = {})
{
    // The body must use ":ID_NOTA" and bring its own COMMIT when it changes data, since only BEGIN
    // and END are added here. A failing line leaves the block at once, so a COMMIT after it does
    // not run.
    try {
        TQuery q(kBase);
        q.SQL.Add(QStringLiteral("BEGIN"));
        for (const QString& linha : corpo)
            q.SQL.Add(linha);
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
        // Extra values are all bound as text, under names that must appear in the body without
        // their colon here; numbers and dates have to be converted by the caller or in the
        // statement.
        for (const auto& [nome, valor] : textos)
            q.ParamByName(nome).SetAsString(valor);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // A text ending in "!" is taken as complete and hides the database's message. "Problemas
        // na Validação" is followed by a carriage return and that message, while "Problemas ao
        // setar a situação da NFe para Denegada!" is raised alone.
        throw Exception(falha.endsWith(u'!') ? falha : falha + u'\r' + QString::fromUtf8(e.what()));
    }
}

}  // namespace

void setarSituacaoNFeProcessamento(double idNota)
{
    // USER is the account of the database session, so the note records who was connected when it
    // was sent.
    blocoDaNota({QStringLiteral("  UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"),
                 QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  COMMIT;")},
                idNota, QStringLiteral("Problemas ao setar a NFe em processamento"));
}

void setarSituacaoNFeAutorizada(const TRetornoManager& retorno)
{
    // Callers may pass any answer: with a situation other than "A" no statement runs and nothing
    // is raised.
    if (retorno.situacao != u"A")
        return;
    // The note is found by the answer's id_documento, which must therefore hold the note's id. The
    // date arrives as text in day/month/year order with a 24-hour time; text that TO_DATE cannot
    // read fails the whole update, protocol included.
    blocoDaNota({QStringLiteral("  UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"),
                 QStringLiteral("         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),"),
                 QStringLiteral("         NUMERO_PROTOCOLO = :PROTOCOLO"),
                 QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  COMMIT;")},
                retorno.id_documento, QStringLiteral("Problemas ao setar a NFe para Autorizada"),
                {{QStringLiteral("DATA_AUTORIZACAO"), retorno.dataAutorizacao},
                 {QStringLiteral("PROTOCOLO"), retorno.protocolo}});
}

void setarSituacaoNFeDenegada(double idNota)
{
    // The change of situation is left to the package procedure, and the COMMIT follows only if it
    // succeeds.
    blocoDaNota(
        {QStringLiteral("  ZELVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA);"), QStringLiteral("  COMMIT;")},
        idNota, QStringLiteral("Problemas ao setar a situação da NFe para Denegada!"));
}

void validarRegraTransportadora(double idNota)
{
    // The body has no COMMIT, unlike the setters: the call is made for its refusal, which arrives
    // as an exception with the database's reason in it.
    blocoDaNota({QStringLiteral("  ZELVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID_NOTA);")}, idNota,
                QStringLiteral("Problemas na Validação"));
}

void setarFormaEmissaoNFe(double idNota, int forma, const QString& motivo)
{
    // The number goes as text because blocoDaNota binds extra values that way, so 1 is sent as "1"
    // and the database converts it if needed.
    blocoDaNota({QStringLiteral("  ZELVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID_NOTA, :FORMA, :MOTIVO);"),
                 QStringLiteral("  COMMIT;")},
                idNota, QStringLiteral("Problemas ao setar a forma de emissão da NFe"),
                {{QStringLiteral("FORMA"), QString::number(forma)}, {QStringLiteral("MOTIVO"), motivo}});
}

void validarCategoriaNotaEntrada(const QString& tpNF, double idNota, TLogManager& log)
{
    // Only an entry note is checked; an exit note, " 1 " for instance, returns before anything is
    // logged.
    if (tpNF.trimmed() != u"0")
        return;
    log.exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), CorLog::Preto);
    TQuery q(kBase);
    // The query looks for the faulty setup, not for the right one: a row comes back only for a
    // note of origin 'ES' whose category moves no stock and has no reversal movement. An empty
    // result therefore means the note passes, also when its origin is another.
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C"));
    q.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA"));
    q.SQL.Add(QStringLiteral("   AND N.ORIGEM = 'ES'"));
    q.SQL.Add(QStringLiteral("   AND N.CATEGORIA = C.SEQUENCIAL_CATEGORIA_ENTRADA"));
    q.SQL.Add(QStringLiteral("   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'"));
    q.SQL.Add(QStringLiteral("   AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL"));
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
    q.Open();
    // The message ends in the category's code and description joined by a hyphen. The log then
    // holds the opening line without the closing one.
    if (!q.IsEmpty())
        throw Exception(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                       "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
                        + q.Fields(0).AsString() + u'-' + q.Fields(1).AsString());
    log.exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), CorLog::Preto);
}

void validarSerieEmitentePessoaFisica(const QString& serie, bool pessoaFisica)
{
    if (!pessoaFisica)
        return;
    // Both limits are accepted: "920" and " 969 " pass, "919" and "970" are refused. An empty or
    // non-numeric series fails the conversion and is refused as well.
    bool ok = false;
    const int numero = serie.trimmed().toInt(&ok);
    if (!ok || numero < 920 || numero > 969)
        throw Exception(QStringLiteral("Atenção! Série ") + serie
                        + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize "
                                         "série entre 920 e 969"));
}

QString GravarArquivoTX2NFe(double idNota, const QStringList& linhas)
{
    // Only names the table and its key column; the storing, and the text answered on failure, come
    // from GuardarTextoTX2.
    return GuardarTextoTX2(QStringLiteral("ZELVA_NFE.NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL"), idNota, linhas);
}

namespace {

// The addressee's and the carrier's invoicing addresses ("FA") of the note as
// TX2 lines, joined by the separator the document kind's server reads.
void adicionarEmailTX2(QStringList& lista, double idNota, QChar separador, const QStringList& fecho)
{
    TQuery q(kBase);
    // Each half marks its rows, 'D' for the addressee and 'T' for the carrier, so one pass can
    // sort them into two lists. UNION ALL keeps repeated addresses, so one that serves both
    // appears in both.
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ 'D' TIPO, EM.ID_ENTIDADE_EMAIL, TRIM(EM.EMAIL) EMAIL, N.NUMERO_DOCUMENTO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_VEN.ENTIDADE_EMAIL EM"));
    q.SQL.Add(QStringLiteral(" WHERE EM.ID_ENTIDADE = N.ID_ENTIDADE_DEST AND EM.TIPO_MAIL = 'FA' AND N.ID_NOTA_FISCAL = :ID_NOTA"));
    q.SQL.Add(QStringLiteral("UNION ALL"));
    q.SQL.Add(QStringLiteral("SELECT 'T' TIPO, EM.ID_ENTIDADE_EMAIL, TRIM(EM.EMAIL) EMAIL, N.NUMERO_DOCUMENTO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_VEN.TRANSPORTADORA T, ZELVA_VEN.ENTIDADE_EMAIL EM"));
    q.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA AND EM.ID_ENTIDADE = T.ID_ENTIDADE"));
    q.SQL.Add(QStringLiteral("   AND EM.TIPO_MAIL = 'FA' AND N.ID_NOTA_FISCAL = :ID_NOTA"));
    // Ordering by kind and then by the address's id keeps the joined lists in the same order from
    // one run to the next.
    q.SQL.Add(QStringLiteral(" ORDER BY 1, 2"));
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
    q.Open();
    QStringList destinatario;
    QStringList transportadora;
    QString numero;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        // TRIM in the statement may still leave a null address; skipping it avoids an empty entry
        // between two separators.
        if (email.isEmpty())
            continue;
        (q.FieldByName(QStringLiteral("TIPO")).AsString() == u"D" ? destinatario : transportadora) << email;
        // Every row belongs to the same note and so repeats its number; taking it from any row
        // with an address is enough.
        numero = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    // Without any address not even the subject or the text is added, so the TX2 carries no e-mail
    // lines at all.
    if (destinatario.isEmpty() && transportadora.isEmpty())
        return;
    // With addressees a and b and carrier c, a comma as separator gives "EmailDestinatario=a,b"
    // and "EmailCCo=c". If only c exists, it moves to "EmailDestinatario", so that line is present
    // whenever there is an address.
    if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
        lista << QStringLiteral("EmailDestinatario=") + destinatario.join(separador);
        lista << QStringLiteral("EmailCCo=") + transportadora.join(separador);
    } else {
        lista << QStringLiteral("EmailDestinatario=")
                     + (destinatario.isEmpty() ? transportadora : destinatario).join(separador);
    }
    // The copy is needed because replace works in place and the lines are const. For note 123,
    // "Assunto=NOTA FISCAL ELETRÔNICA : %N" ends in ": 123"; lines without "%N" pass unchanged.
    for (const QString& linha : fecho)
        lista << QString(linha).replace(QStringLiteral("%N"), numero);
}

}  // namespace

void adicionarEmailNFeTX2(QStringList& lista, double idNota)
{
    // The closing lines are added after the addresses in this order, and "%N" stands for the
    // note's number until adicionarEmailTX2 fills it in.
    adicionarEmailTX2(lista, idNota, u',',
                      {QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : %N"),
                       QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "),
                       QStringLiteral("AnexaPDF=1")});
}

void adicionarEmailNFSeTX2(QStringList& lista, double idNota)
{
    adicionarEmailTX2(lista, idNota, u';',
                      {QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : %N"),
                       QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")});
}

}  // namespace zelva::edoc
