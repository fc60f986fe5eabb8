/*
 * Builds the TX2 text of one coupon as a list of lines and hands it over in nota.NFCe. A first
 * query on the coupon fixes the company, model and layout versions as members, and the later
 * queries take these as parameters, so it has to come first. The header and totals tags follow,
 * then the items, payments, printer and e-mail lines, each step appending to the same list. The
 * payment step also reads that list back and may remove lines from it, so it depends on the header
 * being there already.
 */
#include "edoc/server/Tx2NFCe.h"

#include <QDate>
#include <QDateTime>

#include "edoc/server/BandeiraCartao.h"
#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFCeSql.h"
#include "edoc/server/Tx2NFeSql.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

const QString kBasePDV = QStringLiteral("Base_PDV");
// Serves both to find the line and to remove it, so it has to match the start of the tag line as
// the header query yields it.
const QString kLinhaIntermediador = QStringLiteral("indIntermed_B25c=");

// Reopens q with new text and binds by name. A name the text does not contain is skipped without
// an error, so a caller may pass more parameters than a query uses.
void abreCupom(TQuery& q, const QString& sql, const QList<std::pair<const char*, QVariant>>& parametros)
{
    q.Close();
    q.SQL.SetText(sql);
    for (const auto& [nome, valor] : parametros) {
        TParam* p = q.FindParam(QLatin1String(nome));
        if (!p)
            continue;
        // An empty QString inside a QVariant is not null to Qt, so it is tested separately; both
        // cases are bound as SQL NULL.
        if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()))
            p->SetNull();
        else
            p->SetValue(valor);
    }
    q.Open();
}

// Compares the whole line, ignoring case: for valor "1", "indIntermed_B25c=1" matches but
// "indIntermed_B25c=10" does not.
bool temLinhaIntermediador(const QStringList& lista, const QString& valor)
{
    for (const QString& l : lista)
        if (l.compare(kLinhaIntermediador + valor, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// The PDV base is chosen only for tcDBE, and only if it is registered and connected at this
// moment; otherwise the result is Data_Base.
QString BaseCupom(TTipoConexao tipo)
{
    if (tipo == tcDBE) {
        const TDatabase* pdv = TDatabase::FindDatabase(kBasePDV);
        if (pdv && pdv->Connected())
            return kBasePDV;
    }
    return QStringLiteral("Data_Base");
}

// The base is picked once here, so a PDV connection opened later does not change it. m_base reads
// m_contexto, not the moved-from argument, which requires m_contexto to be declared before m_base
// in the class.
TTx2NFCe::TTx2NFCe(ContextoTx2NFCe contexto) : m_contexto(std::move(contexto)), m_base(BaseCupom(m_contexto.conexao)) {}

// The context's own label wins, then the server callback if one is set, then "P". Only the first
// letter is kept, in upper case: " homologa" gives "H".
QString TTx2NFCe::ambiente()
{
    QString rotulo = m_contexto.ambiente.trimmed();
    if (rotulo.isEmpty() && m_contexto.ambienteServidor)
        rotulo = m_contexto.ambienteServidor().trimmed();
    return rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
}

void TTx2NFCe::MontarTX2NFCe(TNFCe& nota)
{
    const double id = nota.id_NFCe;
    TQuery cupom(m_base);
    // The outer joins keep the coupon even without a model or parameter row; the NVLs then give
    // model 65 and version 4.00. An empty result therefore means the coupon itself was not found.
    abreCupom(
        cupom,
        QStringLiteral("SELECT C.CODIGO_EMPRESA, NVL(M.CODIGO, '65') MODELO, NVL(PP.VERSAO_XML_NFCE, '4.00') VNFCE,"
                       "       NVL(P.VERSAO_XML, '4.00') VNFE, C.CHAVE_ACESSO"
                       "  FROM ZELVA_PDV.CUPOM C, ZELVA_FIS.MODELO_DOCUMENTO_EFD M, ZELVA_PDV.PARAMETROS PP,"
                       "       ZELVA_NFE.PARAMETROS P"
                       " WHERE C.ID_CUPOM = :P_ID_CUPOM AND M.ID_MODELO_DOCUMENTO_EFD(+) = C.ID_MODELO_DOCUMENTO_EFD"
                       "   AND PP.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND P.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
        {{"P_ID_CUPOM", id}});
    if (cupom.IsEmpty())
        throw Exception(QStringLiteral("O cupom %1 não existe.").arg(qint64(id)));
    m_empresa = cupom.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    m_modelo = cupom.FieldByName(QStringLiteral("MODELO")).AsString();
    m_versaoNFCe = cupom.FieldByName(QStringLiteral("VNFCE")).AsString().trimmed();
    m_versaoNFe = cupom.FieldByName(QStringLiteral("VNFE")).AsString().trimmed();
    nota.chave_acesso = cupom.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    const QString amb = ambiente();
    const bool comoNFe = nota.TipoEnvio == TeNFE;

    QStringList lista{QStringLiteral("INCLUIR")};
    TQuery q(m_base);
    abreCupom(q, sqlnfce::ExisteCST900NFCe(), {{"P_ID_CUPOM", id}});
    // Kept in a variable because q is reopened for the header before the totals query needs the
    // answer.
    const bool existeCST900 = q.Fields(0).AsInteger() > 0;
    abreCupom(q, sqlnfce::TagsNFCe(),
              {{"P_ID_CUPOM", id},
               {"PVERSAO_XML", m_versaoNFCe},
               {"PVERSAO_XML_NFE", m_versaoNFe},
               {"PTIPO_ENVIO", comoNFe ? QStringLiteral("NFE") : QStringLiteral("NFCE")},
               {"AMBIENTE", amb},
               {"EMPRESA", m_empresa},
               {"MODELO_DOC", m_modelo}});
    AdicionarCamposTX2(lista, q);
    abreCupom(q, sqlnfce::TagsNFCeSomaTotais(),
              {{"P_ID_CUPOM", id}, {"PVERSAO_XML_NFE", m_versaoNFe}, {"PEXISTECST900", existeCST900 ? 1 : 0}});
    AdicionarCamposTX2(lista, q);
    adicionarItensNFCe(lista, id);
    // Sent as NF-e, the coupon gets payments only when the version is exactly "4.00"; with "3.10"
    // the whole step is skipped, including its check of the intermediary line.
    if (!comoNFe || m_versaoNFe == u"4.00")
        adicionarPagamentosNFCe(lista, id);
    if (nota.TipoEnvio == teNFCE) {
        TQuery impressao(m_base);
        abreCupom(impressao,
                  QStringLiteral("SELECT V.FORMA_IMPRESSAO, V.NFCE_IMPRESSORA FROM ZELVA_PDV.VW_CUPOM V"
                                 " WHERE V.ID_CUPOM = :P_ID_CUPOM"),
                  {{"P_ID_CUPOM", id}});
        const QString impressora = impressao.FieldByName(QStringLiteral("NFCE_IMPRESSORA")).AsString().trimmed();
        if (impressao.FieldByName(QStringLiteral("FORMA_IMPRESSAO")).AsString().trimmed() == u"E"
            && !impressora.isEmpty())
            lista << QStringLiteral("Impressora=") + impressora;
    }
    adicionarEmailNFCe(lista, id, nota.TipoEnvio);
    lista << QStringLiteral("SALVAR");
    // These tags go after SALVAR, outside the block closed above, and depend on the NF-e version
    // even when the coupon is sent as NFC-e.
    if (m_versaoNFe == u"3.10") {
        abreCupom(q, sqlnfce::TagsNFCeExtra(), {{"P_ID_CUPOM", id}});
        AdicionarCamposTX2(lista, q);
    }
    // Assigned last, so an exception in any earlier step leaves the previous lines in nota; the
    // key, by contrast, has already been replaced.
    nota.NFCe = lista;
}

// Each item row becomes its own INCLUIRITEM/SALVARITEM block; a coupon without items adds nothing.
void TTx2NFCe::adicionarItensNFCe(QStringList& lista, double idCupom)
{
    TQuery itens(m_base);
    abreCupom(
        itens, sqlnfce::TagsNFCeItem(),
        {{"P_ID_CUPOM", idCupom}, {"MODELO_DOC", m_modelo}, {"AMBIENTE", QStringLiteral("P")}, {"EMPRESA", m_empresa}});
    for (itens.First(); !itens.Eof(); itens.Next()) {
        lista << QStringLiteral("INCLUIRITEM");
        AdicionarCamposTX2(lista, itens);
        lista << QStringLiteral("SALVARITEM");
    }
}

// Adds one YA block per payment and at most one YB block for the intermediary. The flag enviouB25c
// starts from what the header wrote and is passed on to both queries, so text and parameters
// agree.
void TTx2NFCe::adicionarPagamentosNFCe(QStringList& lista, double idCupom)
{
    QString enviouB25c = temLinhaIntermediador(lista, QStringLiteral("1")) ? QStringLiteral("1") : QStringLiteral("0");
    const QString amb = ambiente();
    const std::optional<TDateTime> vigencia =
        buscarVigenciaNotaTecnica(QStringLiteral("2020.006"), m_empresa, m_modelo, 1, amb);
    const TDateTime hoje = PegaDataServidor();
    // The intermediary is dropped when the note has no date, a date up to 01/01/2021, or one still
    // ahead. With a date of 05/04/2021, a server date of 01/04/2021 removes the line and
    // 06/04/2021 keeps it.
    if (!vigencia || *vigencia <= fromQDate(QDate(2021, 1, 1)) || hoje < *vigencia) {
        // Runs backwards so that removing a line does not shift those still to be visited.
        for (qsizetype i = lista.size() - 1; i >= 0; --i)
            if (lista.at(i).startsWith(kLinhaIntermediador, Qt::CaseInsensitive))
                lista.removeAt(i);
        enviouB25c = QStringLiteral("0");
    }
    // The order category's intermediary, read on the ERP's connection.
    TQuery cupom(m_base);
    abreCupom(cupom,
              QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"),
              {{"P_ID_CUPOM", idCupom}});
    // Without a category the parameter is bound as NULL, the comparison matches no row, and the
    // intermediary's CNPJ and profile stay empty.
    const QVariant categoria = cupom.IsEmpty() ? QVariant() : cupom.Fields(0).Value();
    TQuery intermediador(QStringLiteral("Data_Base"));
    abreCupom(intermediador,
              QStringLiteral("SELECT CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL FROM ZELVA_VEN.CATEGORIA_PEDIDO"
                             " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"),
              {{"CATEGORIA", categoria}});
    const QString cnpjIntermediador = intermediador.IsEmpty()
                                          ? QString()
                                          : intermediador.FieldByName(QStringLiteral("CNPJ_INTERMEDIADOR")).AsString();
    const QString perfil = intermediador.IsEmpty()
                               ? QString()
                               : intermediador.FieldByName(QStringLiteral("IDENTIFICACAO_PERFIL")).AsString();

    TQuery pagamentos(m_base);
    abreCupom(pagamentos, sqlnfce::ParteNFCe(),
              {{"P_ID_CUPOM", idCupom},
               {"PVERSAO_XML", m_versaoNFCe},
               {"ENVIOU_B25C", enviouB25c},
               {"CNPJ_INTERMED", cnpjIntermediador},
               {"EMPRESA", m_empresa},
               {"MODELO_DOC", m_modelo},
               {"AMBIENTE", amb}});
    pagamentos.First();
    if (!pagamentos.Eof()) {
        const int codigo = pagamentos.FieldByName(QStringLiteral("tPag_YA02")).AsString().trimmed().toInt();
        // Text that is not a number converts to 0 and passes. A code of 17 is refused if the date
        // is tomorrow or absent, in which case the message shows no date. The comparison is by
        // day, so the time within the starting day does not matter.
        if (codigo >= 16 && codigo <= 19 && (!vigencia || QDate::currentDate() < toQDateTime(*vigencia).date())) {
            m_contexto.log->exibirLog(
                QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                               "do dia ")
                    + (vigencia ? toQDateTime(*vigencia).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString())
                    + QStringLiteral(" para o ambiente de ") + amb + u'.',
                CorLog::Vermelho);
            Abort();
        }
    }
    TQuery yb(QStringLiteral("Data_Base"));
    abreCupom(yb, sqlnfe::ParteYB(),
              {{"ENVIOU_B25C", enviouB25c}, {"CNPJ_INTERMED", cnpjIntermediador}, {"ID_PERFIL", perfil}});
    // Rewinds to the first row, which the check above only looked at.
    for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
        QStringList campos;
        // Collected in a separate list so that the brand replacement touches this payment's lines
        // alone. The 11 in mid(11) is the length of "tBand_YA06=" and must change along with that
        // tag.
        AdicionarCamposTX2(campos, pagamentos);
        // The brand comes as the card's name; the layout takes its code.
        for (QString& campo : campos)
            if (campo.startsWith(QStringLiteral("tBand_YA06=")))
                campo = LinhaTx2(QStringLiteral("tBand_YA06"), BandeiraCartao(campo.mid(11)));
        lista << QStringLiteral("INCLUIRPARTE=YA") << campos << QStringLiteral("SALVARPARTE=YA");
    }
    // Needs both the flag, which may have been reset above, and a row from the query; it comes
    // after all the YA blocks.
    if (enviouB25c == u"1" && !yb.IsEmpty()) {
        lista << QStringLiteral("INCLUIRPARTE=YB");
        AdicionarCamposTX2(lista, yb);
        lista << QStringLiteral("SALVARPARTE=YB");
    }
}

// A blank address adds no line at all, not even the subject or the attachment flag. Any type other
// than teNFCE gets the NF-e wording.
void TTx2NFCe::adicionarEmailNFCe(QStringList& lista, double idCupom, TTipoEnvioNFCe tipo)
{
    TQuery q(m_base);
    abreCupom(q, QStringLiteral("SELECT EMAIL FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"),
              {{"P_ID_CUPOM", idCupom}});
    const QString email = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    if (email.isEmpty())
        return;
    lista << QStringLiteral("EmailDestinatario=") + email;
    if (tipo == teNFCE)
        lista << QStringLiteral("Assunto= Você recebeu uma NFC-e!")
              << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    else
        lista << QStringLiteral("Assunto= Você recebeu uma NF-e!")
              << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    lista << QStringLiteral("AnexaPDF=1");
}

}  // namespace zelva::edoc
