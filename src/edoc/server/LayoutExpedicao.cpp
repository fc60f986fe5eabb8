/*
 * Writes a note's shipping data to a file in the customer's configured layout and queues it as an
 * e-mail notification. enviarArquivosExpedicao walks the selected notes, finds each customer's
 * layout and passes its open field list on; the field list becomes a SELECT, its rows become a
 * JSON, CSV or text file, and the file is attached to one notification per address. m_campoAtual
 * follows the field being handled so that an error message can name it. Failures while making the
 * file or the notification are logged rather than raised, so the remaining notes still get their
 * turn.
 */
#include "edoc/server/LayoutExpedicao.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "edoc/server/ArquivoLayout.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/NotificationQueue.h"
#include "frame/layout/TextoLayout.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// Used twice: to find the configured text and to mark the notification, so that both belong to the
// same process.
constexpr int kProcessoExpedicao = 7;

// Only these two types take the numeric path in the writers; columns of other types are handled as
// text.
bool numericaExpedicao(TField& campo)
{
    return campo.DataType() == TFieldType::Float || campo.DataType() == TFieldType::Integer;
}

// "Texto Fixo" is exactly ten characters, so "Texto Fixo 2" matches as well. For such a field the
// writers take the layout's format as the value itself.
bool textoFixoExpedicao(const QString& nome) { return nome.left(10) == u"Texto Fixo"; }

// Position 3 and "Peso" give "3 - Peso", the text that the error log shows for a field.
QString campoNaPosicao(int n, const QString& nome) { return QString::number(n) + QStringLiteral(" - ") + nome; }

// Formats are matched to columns by position, counted from 0. A column past the end of the list
// gets an empty format.
QString formatoNaPosicao(const std::vector<QString>& formatos, int n)
{
    return std::size_t(n) < formatos.size() ? formatos[std::size_t(n)] : QString();
}

// A date the local format reads, rewritten with the field's format.
QString comoDataSeFor(const QString& texto, const QString& formato)
{
    // Text that does not read as a date comes back unchanged, so callers can pass in values of
    // other kinds.
    if (const auto data = layout::lerDataTexto(texto))
        return layout::formatarDataHora(formato, *data);
    return texto;
}

// QJsonDocument holds only an array or an object at the top, so the text is wrapped in a
// one-element array and the two brackets are cut off. What remains is the quoted string with its
// escapes done: a"b becomes "a\"b".
QString textoJson(const QString& texto)
{
    const QByteArray par = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(par.mid(1, par.size() - 2));
}

// A JSON number as the column holds it, every place kept.
QString numeroJson(const QVariant& valor)
{
    const QByteArray par = QJsonDocument(QJsonArray{QJsonValue::fromVariant(valor)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(par.mid(1, par.size() - 2));
}

// The byte count catches a short write, and flush() brings out an error of buffered data while it
// can still be raised. A failed write may leave part of the file, which
// enviarArquivoLayoutExpedicao removes.
void gravarTexto(const QString& arquivo, const QString& texto)
{
    QFile saida(arquivo);
    const QByteArray bytes = texto.toUtf8();
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(bytes) != bytes.size() || !saida.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
}

}  // namespace

// Opens the layout's fields in ORDEM, which fixes the order of the file's columns. The inner join
// leaves out a field that is not in the list of available ones. Closing and clearing first lets
// the same query object be used for another layout.
void abrirCamposLayout(TQuery& campos, double id_layout)
{
    campos.Close();
    campos.SQL.Clear();
    campos.SQL.Add(QStringLiteral("SELECT A.CAMPO, D.DESCRICAO, A.FORMATO"));
    campos.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.V_ARQUIVO_EXPEDICAO A, ZELVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"));
    campos.SQL.Add(QStringLiteral(" WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"));
    campos.SQL.Add(QStringLiteral("   AND D.CAMPO = A.CAMPO"));
    campos.SQL.Add(QStringLiteral(" ORDER BY A.ORDEM"));
    campos.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
    campos.Open();
}

// Builds the SELECT of one note's data from the layout's fields. Column names and captions cannot
// be bound as parameters, so they are checked against strict patterns before they become part of
// the text; the note's number stays a parameter.
QString sqlDadosLayout(TQuery& campos, QString& campoAtual)
{
    // The names come from the layout's stored rows: a column of the shipped
    // data only, and a caption that stays an identifier in its quotes.
    static const QRegularExpression coluna(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));
    // The caption goes between double quotes in the SQL, so it may hold neither a double quote nor
    // a control character, and must have 1 to 30 characters.
    static const QRegularExpression legenda(QStringLiteral("^[^\"\\x00-\\x1f]{1,30}$"));
    QStringList sql{QStringLiteral("SELECT")};
    int n = 0;
    for (campos.First(); !campos.Eof(); campos.Next()) {
        const QString campo = campos.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
        const QString descricao = campos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // Set before the two checks, so that a refusal is logged with the field that caused it.
        campoAtual = campoNaPosicao(++n, descricao);
        if (!coluna.match(campo).hasMatch())
            throw Exception(QStringLiteral("O campo \"%1\" não é um campo disponível para o layout.").arg(campo));
        if (!legenda.match(descricao).hasMatch())
            throw Exception(QStringLiteral("A descrição \"%1\" não pode nomear uma coluna do arquivo.").arg(descricao));
        // The first column has no comma: "  TMP.PESO AS "Peso"", then " ,TMP.VOLUME AS "Volume"".
        // The caption becomes the result's field name, and the writers rely on it for JSON names,
        // the CSV heading and the fixed-text test.
        sql << (n == 1 ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + campo + QStringLiteral(" AS \"")
                   + descricao + u'"';
    }
    // The caller has to set ID_NOTA_FISCAL before it opens the query.
    sql << QStringLiteral(" FROM ( SELECT V.*") << QStringLiteral("FROM ZELVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V")
        << QStringLiteral("WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL") << QStringLiteral(") TMP");
    return sql.join(u'\n');
}

// The type letter is compared exactly, so a lower-case one is unknown. An unknown type gives an
// empty text, which the caller takes as its reason to refuse the layout.
QString extensaoLayout(const QString& tipo)
{
    if (tipo == u"T" || tipo == u"P" || tipo == u"F" || tipo == u"I")
        return QStringLiteral(".txt");
    if (tipo == u"J")
        return QStringLiteral(".json");
    if (tipo == u"E")
        return QStringLiteral(".csv");
    return QString();
}

// Makes an array with one object per row, named by the columns' captions. It starts from the
// current row without rewinding, so dados must be open on its first row. The whole text is built
// in memory and written only at the end, so a field that fails here leaves no new file.
void gravarArquivoJson(TQuery& dados, double id_layout, const QString& arquivo, QString& campoAtual)
{
    const std::vector<QString> formatos = formatosLayout(id_layout);
    QString texto(u'[');
    for (bool primeira = true; !dados.Eof(); dados.Next(), primeira = false) {
        if (!primeira)
            texto += u',';
        texto += u'{';
        for (int n = 0; n < dados.FieldCount(); ++n) {
            TField& campo = dados.Fields(n);
            const QString nome = campo.FieldName();
            campoAtual = campoNaPosicao(n + 1, nome);
            const QString formato = formatoNaPosicao(formatos, n);
            if (n > 0)
                texto += u',';
            texto += textoJson(nome) + u':';
            // Numbers go out as JSON numbers without their format, and an empty one as null; the
            // format applies only to the text columns below.
            if (numericaExpedicao(campo)) {
                texto += campo.IsNull() ? QStringLiteral("null") : numeroJson(campo.Value());
                continue;
            }
            // A fixed text has no data of its own, so its format stands in for the column's value.
            const QString valor = textoFixoExpedicao(nome) ? formato : campo.AsString();
            texto += textoJson(comoDataSeFor(valor, formato));
        }
        texto += u'}';
    }
    texto += QStringLiteral("]\n");
    gravarTexto(arquivo, texto);
}

// Makes a heading line and one line per row, separated by semicolons. Numeric columns are
// formatted straight away; the others first get a value by kind and then a second pass for dates
// and masks. Like the JSON writer, it reads on from the current row and writes the file once at
// the end.
void gravarArquivoCsv(TQuery& dados, double id_layout, const QString& arquivo, QString& campoAtual)
{
    const std::vector<QString> formatos = formatosLayout(id_layout);
    FormatacaoMascara formatacao;
    QStringList nomes;
    for (int n = 0; n < dados.FieldCount(); ++n)
        nomes << dados.Fields(n).FieldName();
    // The heading comes from the captions and is written even if no row follows.
    QString texto = nomes.join(u';') + u'\n';
    for (; !dados.Eof(); dados.Next()) {
        for (int n = 0; n < dados.FieldCount(); ++n) {
            TField& campo = dados.Fields(n);
            const QString& nome = nomes[n];
            campoAtual = campoNaPosicao(n + 1, nome);
            const QString formato = formatoNaPosicao(formatos, n);
            const bool fixo = textoFixoExpedicao(nome);
            QString valor;
            if (numericaExpedicao(campo)) {
                // An empty number under a format that starts with 9 becomes a blank, which the
                // trimming below reduces to an empty column. Under another format it goes through
                // the number formatting.
                valor = campo.IsNull() && formato.startsWith(u'9') ? QStringLiteral(" ")
                                                                   : formatacao.numero(formato, campo.Value());
            } else {
                // The order of these tests decides the result: fixed text comes before the tests
                // by name, and those before the tests by format. A column named "Data..."
                // therefore skips the numeric conversion even if its format starts with 0.
                if (fixo)
                    valor = formato;
                else if (nome.startsWith(u"Data"))
                    valor = campo.AsString();
                else if (nome.toUpper().contains(QStringLiteral("HORA")))
                    valor = formatacao.data(campo.AsString(), formato);
                else if (formato.startsWith(u'0') || formato.startsWith(u'9')) {
                    // Starts true because an empty text skips the conversion and counts as 0.
                    bool ok = true;
                    const QString t = campo.AsString().trimmed();
                    const double numero = t.isEmpty() ? 0 : QString(t).replace(u',', u'.').toDouble(&ok);
                    // The exception reaches enviarArquivoLayoutExpedicao, which logs it with the
                    // field name in campoAtual and goes on with the next note.
                    if (!ok)
                        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
                    valor = formatacao.numero(formato, numero);
                } else
                    valor = layout::completarTextoLayout(formato, campo.AsString());
                // This second pass sees the value made above, not the raw column. A value that
                // reads as a date takes the format as a date format; failing that, a format with a
                // 9 is applied as a mask, except to fixed texts, whose format is already their
                // content.
                if (const auto data = layout::lerDataTexto(valor))
                    valor = layout::formatarDataHora(formato, *data);
                else if (formato.contains(u'9') && !fixo)
                    valor = layout::aplicarMascaraTexto(formato, valor);
            }
            // Trimmed after formatting, so padding added to reach a width does not get into the
            // CSV.
            texto += valor.trimmed();
            // The last column ends the line instead of adding a semicolon: with three columns
            // there are two separators.
            texto += n + 1 < dados.FieldCount() ? QStringLiteral(";") : QStringLiteral("\n");
        }
    }
    gravarTexto(arquivo, texto);
}

TLayoutExpedicao::TLayoutExpedicao(TLogManager& log) : m_log(log) {}

// Chooses the writer by the layout's type. The JSON and CSV writers report the current field
// through m_campoAtual, while gravarArquivoLayout does so through the shared vCampoLayoutAtual().
void TLayoutExpedicao::escreverArquivo(TQuery& dados, const QString& tipo, double id_layout, const QString& arquivo)
{
    if (tipo == u"J")
        gravarArquivoJson(dados, id_layout, arquivo, m_campoAtual);
    else if (tipo == u"E")
        gravarArquivoCsv(dados, id_layout, arquivo, m_campoAtual);
    else {
        // Cleared first, so that an error raised before a field is reached does not name one from
        // an earlier file.
        vCampoLayoutAtual().clear();
        try {
            gravarArquivoLayout(dados, tipo, id_layout, arquivo);
        } catch (...) {
            // Copied on failure only, since the field name is used only in the error message; the
            // exception then goes on to the caller.
            m_campoAtual = vCampoLayoutAtual();
            throw;
        }
    }
}

// Takes one note through the whole path: addresses, layout type, data, file, notifications,
// removal of the file. Expects campos open with at least one field. Problems end in the log and a
// plain return, with FcontrolaExibicaoMSGExpedicao back at 0.
void TLayoutExpedicao::enviarArquivoLayoutExpedicao(TQuery& campos, const QString& numero_documento,
                                                    const QVariant& codigo_empresa, const QString&, double id_layout,
                                                    double id_nota_fiscal, double id_entidade_dest)
{
    // Opened ahead of the file but read only after it has been written. Only addresses of type
    // 'FA' are taken, in the order of their registration number.
    TQuery Q_email(QStringLiteral("Data_Base"));
    Q_email.SQL.Add(QStringLiteral("SELECT EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL"));
    Q_email.SQL.Add(
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' ORDER BY ID_ENTIDADE_EMAIL"));
    Q_email.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id_entidade_dest);
    Q_email.Open();

    m_campoAtual.clear();
    // Declared outside the try so that the catch can remove the file. While it is empty no file
    // name has been settled and there is nothing to remove.
    QString arquivo;
    try {
        const QString tipo = PegaValorConsulta(QStringLiteral("SELECT FORMATO FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                                              " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
                                               {{QStringLiteral("ID_LAYOUT"), id_layout}})
                                 .toString();
        TQuery dados(QStringLiteral("Data_Base"));
        dados.SQL.Add(sqlDadosLayout(campos, m_campoAtual));
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        dados.Open();
        // A note without shipping data is no error of the layout: it gets its own message and no
        // file is made.
        if (dados.Eof()) {
            m_log.exibirLog(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de "
                                           "Expedição por Leitora para envio do Arquivo por E-mail!"),
                            CorLog::Vermelho);
            FcontrolaExibicaoMSGExpedicao = 0;
            return;
        }
        // From here on there is data to send; the failures further down set this back to 0.
        FcontrolaExibicaoMSGExpedicao = 1;
        // sqlDadosLayout left the last field's name here. Without clearing it, an unknown file
        // type would be blamed on that field.
        m_campoAtual.clear();
        const QString extensao = extensaoLayout(tipo);
        if (extensao.isEmpty())
            throw Exception(QStringLiteral("O tipo de arquivo \"%1\" do layout não é conhecido.").arg(tipo));
        // Note 1234 with type "E" gives "EXPEDICAO_NF1234.csv". Folder and name are joined without
        // a separator, so a folder set in pasta has to end in one.
        arquivo = (pasta.isEmpty() ? PegaDiretorioTemporario() : pasta) + QStringLiteral("EXPEDICAO_NF")
                  + numero_documento + extensao;
        // Clears a file of the same name left by an earlier run before the writer starts.
        QFile::remove(arquivo);
        escreverArquivo(dados, tipo, id_layout, arquivo);
    } catch (const std::exception& e) {
        // A file half-written is not left behind for the next note's.
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
        m_log.exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o "
                                       "Layout configurado possui o campo ")
                            + m_campoAtual + QStringLiteral(" com problema de formato.")
                            + QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo "
                                             "Expedição/Recepção! ")
                            + QString::fromUtf8(e.what()),
                        CorLog::Vermelho);
        FcontrolaExibicaoMSGExpedicao = 0;
        return;
    }
    // With no address the loop below does not run, so the note ends with this message and the
    // file's removal.
    if (Q_email.Eof()) {
        m_log.exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o "
                                       "recebimento do documento ")
                            + numero_documento + u'!',
                        CorLog::Vermelho);
        FcontrolaExibicaoMSGExpedicao = 0;
    }
    // One notification per address, all with the same file. The note's number is written with
    // format 'f' and no places: 12345678 stays "12345678", where QString's default format would
    // give "1.23457e+07".
    for (; !Q_email.Eof(); Q_email.Next())
        enviarEmailLayoutExpedicao(arquivo, Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(), codigo_empresa,
                                   numero_documento, QString::number(id_nota_fiscal, 'f', 0));
    // The file is gone after this, so whatever the notification needs from it has to be taken
    // inside InsereNotificacao.
    QFile::remove(arquivo);
}

// Queues the file for one address, with subject, message and sender taken from the company's
// configured text. Returns false, after logging why, when no text is configured or the insertion
// fails.
bool TLayoutExpedicao::enviarEmailLayoutExpedicao(const QString& arquivo, const QString& destinatario,
                                                  const QVariant& codigo_empresa, const QString&, const QString& chave)
{
    // Inner joins run from the company's parameters to the text and on to its process. If one link
    // is missing, or the text belongs to another process, there is no row and the text counts as
    // not configured.
    TQuery texto(QStringLiteral("Data_Base"));
    texto.SQL.Add(QStringLiteral("SELECT AT.MENSAGEM, AT.ASSUNTO, PN.REMETENTE_DEFAULT"));
    texto.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.PARAMETROS P, ZELVA.AUTO_TEXTO AT, ZELVA.PROCESSO_NOTIFICACAO PN"));
    texto.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    texto.SQL.Add(QStringLiteral("   AND AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"));
    texto.SQL.Add(QStringLiteral("   AND AT.ID_PROCESSO_NOTIFICACAO = :PROCESSO"));
    texto.SQL.Add(QStringLiteral("   AND PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO"));
    texto.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigo_empresa);
    texto.ParamByName(QStringLiteral("PROCESSO")).SetAsInteger(kProcessoExpedicao);
    texto.Open();
    // Kept in the object because enviarArquivosExpedicao reads it for its closing message.
    vExisteAutoTexto = !texto.Eof();
    if (!vExisteAutoTexto) {
        m_log.exibirLog(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto "
                                       "não foi configurado! Por favor, verifique os Parâmetros Comerciais, aba "
                                       "Faturamento / Arquivo Expedição!"),
                        CorLog::Vermelho);
        return false;
    }
    // The callback is optional; without it the order number is empty and the placeholder just
    // disappears from the text.
    const QString pedido = numeroPedido ? numeroPedido().toString() : QString();
    // The placeholder is found in upper or lower case: with order 55, "Pedido <numero_pedido>"
    // becomes "Pedido 55".
    const auto comPedido = [&](const char* coluna) {
        return texto.FieldByName(QString::fromLatin1(coluna))
            .AsString()
            .replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
    };
    TNotificacoes notificacao;
    notificacao.idProcesso = kProcessoExpedicao;
    notificacao.remetente = texto.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString();
    notificacao.destinatario = destinatario;
    notificacao.assunto = comPedido("ASSUNTO");
    notificacao.mensagem = comPedido("MENSAGEM");
    // Table and key together tie the notification to the note's row; the key is the ID_NOTA_FISCAL
    // the caller turned into text.
    notificacao.tabela = QStringLiteral("ZELVA_NFE.NOTA_FISCAL");
    notificacao.chave = chave;
    notificacao.codigoEmpresa = codigo_empresa;
    // The attachment carries the bare file name for display and the full path for reading. It is
    // passed on by address, so it has to live until InsereNotificacao returns.
    const TAnexo anexo{QFileInfo(arquivo).fileName(), arquivo, QString(), 0};
    // The notification and its file in one transaction: a notification
    // whose attachment failed would go out without the file it announces.
    QString falha;
    try {
        TOwnTransaction transacao(*TDatabase::FindDatabase(QStringLiteral("Data_Base")));
        InsereNotificacao(PegaProximoSequencial(QStringLiteral("ZELVA.SQ_NOTIFICACAO")), notificacao, {&anexo});
        // Reached only when the insertion raised nothing.
        transacao.Commit();
    } catch (const std::exception& e) {
        // The text is kept and logged after the block, when the transaction object is already
        // gone.
        falha = QString::fromUtf8(e.what());
    }
    if (falha.isEmpty())
        return true;
    m_log.exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição "
                                   "Verifique: ")
                        + falha,
                    CorLog::Vermelho);
    return false;
}

// Goes through the selection from its first row and skips notes whose customer has no usable
// layout or does not want the file by e-mail. The skips are decided per note, so one customer's
// settings do not stop the others.
void TLayoutExpedicao::enviarArquivosExpedicao(TQuery& query)
{
    bool primeira = true;
    for (query.First(); !query.Eof(); query.Next()) {
        // Each note starts at 0; enviarArquivoLayoutExpedicao raises it to 1 once the note has
        // data.
        FcontrolaExibicaoMSGExpedicao = 0;
        const double entidade = query.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat();
        TQuery cliente(QStringLiteral("Data_Base"));
        cliente.SQL.Add(QStringLiteral("SELECT ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, ID_LAYOUT_ARQUIVO_EXP_REC"));
        cliente.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"));
        cliente.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(entidade);
        cliente.Open();
        // Null both when the customer has no row and when the row names no layout, so one isNull()
        // test covers the two cases.
        const QVariant layout =
            cliente.Eof() ? QVariant() : cliente.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).Value();
        if (!layout.isNull()) {
            // The CASE stops at its first match: an inactive layout gives 'A' even if it is also
            // not a shipping one, and only an active one can give 'B'. A usable layout gives null,
            // which reads as an empty text and passes.
            const QString situacao = PegaValorConsulta(QStringLiteral("SELECT CASE WHEN NVL(ATIVO, 0) <> 1 THEN 'A'"
                                                                      " WHEN NVL(EXPEDICAO, 0) <> 1 THEN 'B' END"
                                                                      " FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                                                      " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
                                                       {{QStringLiteral("ID_LAYOUT"), layout}})
                                         .toString();
            if (situacao == u"A" || situacao == u"B") {
                m_log.exibirLog(QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout.toString()
                                    + QStringLiteral(" parametrizado nas Preferências do Cliente ")
                                    + QString::number(entidade, 'f', 0)
                                    + (situacao == u"A" ? QStringLiteral(" não está Ativo.")
                                                        : QStringLiteral(" não é do tipo Expedição.")),
                                CorLog::Vermelho);
                continue;
            }
        }
        // Eof() is tested first, so the option's column is read only when there is a customer row.
        if (cliente.Eof() || cliente.FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() != 1
            || layout.isNull())
            continue;
        // These two lines are logged once per run, at the first note that gets this far, not for
        // runs in which all notes are skipped.
        if (primeira) {
            m_log.exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Carregando parâmetros..."), CorLog::Preto);
            primeira = false;
        }
        TQuery campos(QStringLiteral("Data_Base"));
        abrirCamposLayout(campos, layout.toDouble());
        // A layout without fields would give a SELECT without columns, so the note is passed over
        // before the statement is built.
        if (campos.Eof())
            continue;
        // campos goes along open; sqlDadosLayout puts it on its first row itself, so the test
        // above does not disturb it.
        enviarArquivoLayoutExpedicao(campos, query.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                     query.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                     query.FieldByName(QStringLiteral("NOME_DEST")).AsString(), layout.toDouble(),
                                     query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), entidade);
    }
    // The closing line needs both the flag and a configured text, so a run that never queued a
    // notification for lack of a text does not announce an end of sending.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        m_log.exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), CorLog::Preto);
}

}  // namespace zelva::edoc
