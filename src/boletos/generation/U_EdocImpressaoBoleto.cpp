/*
 * Turns a selection of receivable titles into boleto slips. GerarBoleto is the main path:
 * AbreTitulos opens and checks the selection, then each title either reuses its recorded PDF or is
 * numbered, filled, checked against its homologation, drawn, stored in the database and announced
 * by e-mail, and the run ends by merging the slips for viewing or printing. The methods hand work
 * on through the form's shared queries and fields: the row the selection stands on is the current
 * title, and PreparaTitulo must run before PreencheTitulo because it opens the account query and
 * sets the bank and number that the filling reads. The print button and the homologation check
 * reuse those steps without recording anything. The titles or notes to process must already be
 * listed in ZELVA.CLAUSULA_IN when a run starts.
 */
#include "boletos/generation/U_EdocImpressaoBoleto.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QToolButton>

#include "boletos/checks/FaixaNossoNumero.h"
#include "boletos/checks/HomologacaoBoleto.h"
#include "boletos/checks/U_Rel_DivergenciaHomologacao.h"
#include "boletos/generation/CobreBemX.h"
#include "boletos/generation/ConsultasBoleto.h"
#include "boletos/generation/FalhaBoleto.h"
#include "boletos/generation/GerenciadorEdoc.h"
#include "boletos/generation/SelecaoBoletos.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/U_Notify.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Database.h"
#include "platform/database/DurableRun.h"
#include "platform/office/PdfMerge.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/Dialogs.h"

namespace zelva::boletos {

// Either pointer may be null, so the code below tests them before use. When both managers exist,
// F_eDoc is asked first.
TGerenciadorEdoc* F_eDoc = nullptr;
TGerenciadorEdoc* F_eDoc_Nativo = nullptr;

namespace {

// The missing-address warning is written once per created form.
bool vAvisoEmailExibido = false;

// A null manager counts as one that is not showing, so callers can pass either global without
// testing it.
bool mostrando(const TGerenciadorEdoc* g) { return g && g->Showing(); }

// The log of the manager that is running: the server one's first.
TGerenciadorEdoc* gerenciadorComLog() { return F_eDoc ? F_eDoc : F_eDoc_Nativo; }

QString texto(TQuery& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }
// A database null becomes an invalid QVariant, which is what the later isNull tests, such as the
// one on Banco_Correspondente, depend on. Bound to a parameter again, it stays a null instead of
// turning into 0 or empty text.
QVariant valor(TQuery& q, const char* coluna)
{
    const TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? QVariant() : f.Value();
}

// Runs a query again for the current title. Closing it first drops the previous title's rows, so
// nothing of them can be read under the new parameters.
void reabre(TQuery& q, const std::vector<std::pair<QString, QVariant>>& parametros)
{
    q.Close();
    for (const auto& [nome, v] : parametros)
        q.ParamByName(nome).SetValue(v);
    q.Open();
}

// Merged in the user's own boleto folder: the boletos carry the customers'
// data.
QString caminhoJuntado() { return QDir(PastaBoletosPDF()).filePath(QStringLiteral("Merge.pdf")); }

}  // namespace

// Copies the current row into a structure of its own, so the filling no longer depends on the
// query's cursor: PreencheTitulo closes Q_AgenciaBoleto right after taking its copy. A closed or
// empty query gives a line with no columns defined, while a null column is defined with an invalid
// value and empty text.
LinhaBoleto LinhaDaConsulta(TQuery& consulta)
{
    LinhaBoleto linha;
    if (!consulta.Active() || consulta.IsEmpty())
        return linha;
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        TField& f = consulta.Fields(i);
        linha.define(f.FieldName(), f.IsNull() ? QVariant() : f.Value(), f.IsNull() ? QString() : f.AsString());
    }
    return linha;
}

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent)
    : TFilter(parent), b_Sair(new QToolButton(this)), B_ImpressaoLaser(new QToolButton(this))
{
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    setWindowTitle(QStringLiteral("Detalhe Nota Faturada"));
    vAvisoEmailExibido = false;
    B_OK->setVisible(false);
    B_OK->setEnabled(false);
    B_Cancela->setVisible(false);
    B_Cancela->setEnabled(false);
    b_Sair->setObjectName(QStringLiteral("b_Sair"));
    b_Sair->setText(QStringLiteral("&Sair"));
    B_ImpressaoLaser->setObjectName(QStringLiteral("B_ImpressaoLaser"));
    B_ImpressaoLaser->setText(QStringLiteral("&Impressão"));
    B_ImpressaoLaser->setVisible(false);
    connect(b_Sair, &QToolButton::clicked, this, &TF_eDocImpressaoBoleto::b_SairClick);
    connect(B_ImpressaoLaser, &QToolButton::clicked, this, &TF_eDocImpressaoBoleto::B_ImpressaoLaserClick);

    for (TQuery* q : {&Q_Impressao_Boleto_Laser, &Q_Impressao_Boleto_Avulsa_Laser, &Q_Parametros, &Q_DadosCedente,
                      &Q_Observacao_Banco, &Q_AgenciaBoleto, &Q_ParametrosFinanceiro, &qryDadosEmail, &qryEntidade})
        q->Owner = this;
    Q_Impressao_Boleto_Laser.SQL.SetText(SqlSelecaoBoletos(false));
    Q_Impressao_Boleto_Avulsa_Laser.SQL.SetText(SqlSelecaoBoletos(true));
    Q_Parametros.SQL.Add(QStringLiteral("SELECT VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, DESCONTO_ABATIMENTO_BOLETO"));
    Q_Parametros.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // Under the E billing method companies 1 and 2 issue their boletos as
    // companies 3 and 4.
    Q_DadosCedente.SQL.Add(QStringLiteral("SELECT RAZAO_SOCIAL CEDENTE, CGC, ENDERECO, CEP, BAIRRO, CIDADE, UF"));
    Q_DadosCedente.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.EMPRESA"));
    // MAX makes the subquery return exactly one row: several configuration rows cannot raise an
    // error, and an empty table gives null, which fails the comparison and falls to the ELSE.
    // Under METODO_E company 1 becomes 3 and 2 becomes 4, while 5, for instance, passes through
    // DECODE unchanged.
    Q_DadosCedente.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = CASE WHEN (SELECT MAX(CALCULO_FATURAMENTO) FROM ZELVA.CONFIG_ZELVA) = 'METODO_E'"));
    Q_DadosCedente.SQL.Add(QStringLiteral("                              THEN DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA) ELSE :EMPRESA END"));
    Q_Observacao_Banco.SQL.SetText(SqlObservacaoBanco());
    Q_AgenciaBoleto.SQL.SetText(SqlAgenciaBoleto());
    Q_ParametrosFinanceiro.SQL.Add(QStringLiteral("SELECT IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX"));
    Q_ParametrosFinanceiro.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The inner join on ENVIAR_EMAIL_BOLETO = 1 leaves the result empty for a company that does
    // not e-mail its boletos. The text, process and note tables are outer-joined, so a title
    // without a note or a configured text still yields its row, with nulls in those columns. The
    // reader takes the first row alone, even if a title is related to several notes.
    qryDadosEmail.SQL.Add(QStringLiteral(
        "SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, A.ASSUNTO, A.MENSAGEM, PN.REMETENTE_DEFAULT, C.ID_ENTIDADE,\n"
        "       C.RAZAO_SOCIAL, C.CGC CLIENTE_CNPJ, A.ID_PROCESSO_NOTIFICACAO, T.CODIGO_EMPRESA,\n"
        "       T.SEQUENCIAL_TITULO_RECEBER, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,\n"
        "       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,\n"
        "       N.NOTA_SAIDA, T.DATA_VENCIMENTO\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
        "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  JOIN ZELVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1\n"
        "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELVA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO\n"
        "  LEFT JOIN ZELVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO\n"
        "  LEFT JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    // Reads the entity's addresses of type 'FI', in the order of their keys, which is also the
    // order of the recipients in the notice.
    qryEntidade.SQL.Add(QStringLiteral(
        "SELECT E.CODIGO_ENTIDADE, E.NOME, M.EMAIL, M.TIPO_MAIL\n"
        "  FROM ZELVA_VEN.ENTIDADE E, ZELVA_VEN.ENTIDADE_EMAIL M\n"
        " WHERE M.ID_ENTIDADE = E.ID_ENTIDADE AND M.TIPO_MAIL = 'FI' AND E.ID_ENTIDADE = :id_entidade\n"
        " ORDER BY M.ID_ENTIDADE_EMAIL"));

    // Keeps the selection texts as they were before any run. AbreTitulos switches the optional
    // blocks and appends an ORDER BY to the live query, so each run must start by setting one of
    // these texts back; otherwise a second run would add a second ORDER BY.
    sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL.Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.SQL.Text();
    // A null method becomes empty text, so later comparisons see it as no special method.
    const QVariant metodo = PegaValorConsulta(QStringLiteral("SELECT /*PRG# 9070*/ CALCULO_FATURAMENTO FROM ZELVA.CONFIG_ZELVA"));
    Metodo_Faturamento = metodo.isNull() ? QString() : metodo.toString();
    Calculo_Mora = PegaConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = PegaConfiguracao(QStringLiteral("calculo_multa")).toString();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

void TF_eDocImpressaoBoleto::FormShow() { ObservacaoDiasProtesto = 0; }
void TF_eDocImpressaoBoleto::b_SairClick() { close(); }

// The callers carry on as if a failed check cannot return: in GerarBoleto the next steps number
// and record the title, so this call has to end the run by raising.
void TF_eDocImpressaoBoleto::ReportaFalha(const QString& texto)
{
    ReportaFalhaBoleto(ImpressaoBoletoPelaTelaTituloReceber, texto);
}

// Chooses GerarBoleto's origin and operation from the open manager window. With the NFS-e tab
// visible and opVisualizar the origin is "M", which selects the titles under key 10; otherwise it
// is "A", which selects the notes under key 9. Viewing passes "I", which reuses a recorded boleto
// without sending a notice, and other operations pass "N", which notifies for it. Regeneration is
// off, so a recorded boleto is reused in both cases.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    const auto nfse = [](const TGerenciadorEdoc* g) { return mostrando(g) && g->TabSheetNFSeVisivel(); };
    const bool casoNfse = nfse(F_eDoc) || nfse(F_eDoc_Nativo);
    QString origem = QStringLiteral("A");
    QString modo = Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    if (casoNfse && Operacao == opVisualizar)
        origem = QStringLiteral("M");
    return GerarBoleto(origem, modo, 0, Date(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

// Walks the whole selection and puts the cursor back on the first title, which AbreParametros then
// reads. With isentaSupplier, a title holding a supplier authorisation code may lack bank and
// account; GerarBoleto asks for that exemption, the print button does not.
void TF_eDocImpressaoBoleto::VerificaTitulos(bool isentaSupplier)
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    // Every title is checked before any is numbered, so a later title
    // without bank or account stops the run before it wrote anything.
    for (q.First(); !q.Eof(); q.Next()) {
        if (isentaSupplier && !texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty())
            continue;
        if (q.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
            ReportaFalha(QStringLiteral("O título referente a nota ") + texto(q, "NOTA_SAIDA")
                         + QStringLiteral(" não esta relacionado a nenhum banco!"));
        if (q.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).IsNull())
            ReportaFalha(QStringLiteral(
                "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }
    q.First();
}

// Tests the boleto folder and the PDF merging before any title is numbered. With
// ImpressaoBoletoPelaTelaTituloReceber set, a failure stops the run with the fixed text; without
// it the user sees the original reason and the run goes on.
void TF_eDocImpressaoBoleto::VerificaJuncaoPDF()
{
    // The exception raised inside this block is caught just below, so an unusable folder and a
    // missing merger end in the same handling.
    try {
        (void)PastaBoletosPDF();
        if (VersaoJuncaoPDF().isEmpty())
            throw Exception(QStringLiteral("A junção de PDFs não está disponível"));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral(
            "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
        if (ImpressaoBoletoPelaTelaTituloReceber)
            throw Exception(texto);
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
}

// Opens the selection for one run and leaves it on its first title, with that title's parameters
// read. The query must have just received a fresh text from sql_boleto_laser or sql_boleto_avulso,
// since this method edits the text in place.
void TF_eDocImpressaoBoleto::AbreTitulos(bool faturamento, const QString& ordem, const TDateTime& dataBase,
                                         int opcaoValor, bool isentaSupplier)
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    // Both blocks are switched off before one is switched on, so the two criteria cannot apply
    // together. With faturamento true CRITERIO-01 picks the titles by note; with false CRITERIO-00
    // picks the listed titles.
    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    AtivaBlocoSQL(q, {faturamento ? QStringLiteral("CRITERIO-01") : QStringLiteral("CRITERIO-00")}, true);
    q.SQL.Add(ordem);
    q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(dataBase);
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(opcaoValor);
    q.Open();
    // An empty selection is reported here, before the checks and AbreParametros, which need a
    // current row.
    if (q.IsEmpty())
        ReportaFalha(QStringLiteral("Não há boletos a serem impressos!"));
    VerificaTitulos(isentaSupplier);
    VerificaJuncaoPDF();
    AbreParametros();
}

// Reads the company parameters for the row the selection stands on. AbreTitulos calls it once, on
// the first title, while VerificaHomologacaoTitulos calls it for each title. The issuer's data
// follow EMPRESA_LOCAL, whereas the other two queries follow CODIGO_EMPRESA.
void TF_eDocImpressaoBoleto::AbreParametros()
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    reabre(Q_ParametrosFinanceiro, {{QStringLiteral("CODIGO_EMPRESA"), valor(q, "CODIGO_EMPRESA")}});
    reabre(Q_Parametros, {{QStringLiteral("codigo_empresa"), valor(q, "CODIGO_EMPRESA")}});
    reabre(Q_DadosCedente, {{QStringLiteral("EMPRESA"), valor(q, "EMPRESA_LOCAL")}});
}

// Sets the bank, account and number of the current title in the form's fields. It has a lasting
// effect, because it makes the database assign the title's number; a pass that must not number
// titles repeats the other steps by itself, as VerificaHomologacaoTitulos does.
void TF_eDocImpressaoBoleto::PreparaTitulo()
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    Codigo_Banco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    Banco_Correspondente = valor(q, "BANCO_CORRESPONDENTE");
    conta_correspondente = valor(q, "SEQ_CONTA_CORRESPONDENTE");
    // Opened anew for each title because PreencheTitulo closes it after reading.
    // conta_correspondente may be null here, and then it is bound as null.
    reabre(Q_AgenciaBoleto, {{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), valor(q, "SEQ_CONTA_CORRENTE_DEFAULT")},
                             {QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), conta_correspondente}});
    // The number must exist before the slip is filled and before the CobreBemX component starts,
    // since both read NumeroBoletoTitulo.
    NumeroBoletoTitulo = GeraNossoNumero();
    // The range checked is that of the bank whose number series applies. A title of bank 10 with
    // correspondent 20 is checked against bank 20 and the correspondent account; without a
    // correspondent it is checked against bank 10 and the title's default account.
    if (!Banco_Correspondente.isNull()) {
        banco_NN = Banco_Correspondente.toDouble();
        sequencial_conta = conta_correspondente.toDouble();
    } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = q.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat();
    }
    // Only a warning: a range that ran out is the bank's to renew.
    (void)VerificaFaixaNossoNumero(banco_NN, sequencial_conta);
    // This branch does not come back: GeraCobreBemX ends in Abort, so neither PreencheTitulo nor
    // the remaining titles are reached.
    if (q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1)
        GeraCobreBemX();
}

// Hands the title to the CobreBemX component instead of drawing it here. The component works on
// the form's own queries, so they must still be open and on the current title; this is why it is
// called from PreparaTitulo, before PreencheTitulo closes Q_AgenciaBoleto.
void TF_eDocImpressaoBoleto::GeraCobreBemX()
{
    TBoletoCobreBemX componente(Q_Impressao_Boleto_Laser, Q_ParametrosFinanceiro, Q_Parametros, Q_AgenciaBoleto,
                                Q_Observacao_Banco);
    componente.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    componente.Calculo_Mora = Calculo_Mora;
    componente.Calculo_Multa = Calculo_Multa;
    // Bank 104 gets the number without its first character, so "91234" is passed as "1234"; other
    // banks get it whole. NumeroBoletoTitulo itself is left unchanged.
    componente.NumeroBoletoTitulo = int(Codigo_Banco) == 104 ? NumeroBoletoTitulo.mid(1) : NumeroBoletoTitulo;
    componente.Banco_Correspondente = Banco_Correspondente;
    componente.Codigo_Banco = Codigo_Banco;
    componente.CriaCobreBemX();
    // The component printed the boleto itself: nothing is recorded or
    // merged, and the run goes no further.
    Abort();
}

// Gathers what the slip needs from the open queries into one input, lets PreencheBoleto fill
// zbBoleto, and returns the observation text that GerarBoleto splits into the recorded lines.
// PreparaTitulo, or the same steps in VerificaHomologacaoTitulos, must have run for this title
// first.
QString TF_eDocImpressaoBoleto::PreencheTitulo(int OpcaoValor, bool botaoImpressao)
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    // Each title starts from the slip's design values, so no field one title
    // set under its bank's conditions reaches the next.
    zbBoleto = TzbTitulo();
    EntradaPreenchimento e;
    e.dadosCedente = LinhaDaConsulta(Q_DadosCedente);
    e.agencia = LinhaDaConsulta(Q_AgenciaBoleto);
    // The row was copied just above. Closing the query here means the next title has to open it
    // again and cannot read this title's account.
    Q_AgenciaBoleto.Close();
    if (!Q_ParametrosFinanceiro.IsEmpty())
        e.parametrosFinanceiro = LinhaDaConsulta(Q_ParametrosFinanceiro);
    e.descontoAbatimentoBoleto =
        Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger();
    // BancoObservacao decides between the correspondent and the title's bank, but the account
    // bound is the title's default one even when a correspondent exists.
    reabre(Q_Observacao_Banco, {{QStringLiteral("BANCO"), BancoObservacao(Banco_Correspondente, Codigo_Banco)},
                                {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), valor(q, "SEQ_CONTA_CORRENTE_DEFAULT")}});
    // Without a row for this bank and account the input keeps its initial values, and no
    // observation variables are worked out below.
    if (!Q_Observacao_Banco.IsEmpty()) {
        e.observacaoBoleto = valor(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
        e.gerarObsPadraoVariaveis = Q_Observacao_Banco.FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger();
    }
    Q_Observacao_Banco.Close();
    if (!e.observacaoBoleto.isNull())
        e.valoresObservacao = m_valoresObservacao.Valores(q, e.observacaoBoleto.toString());
    e.codigoBanco = Codigo_Banco;
    e.bancoCorrespondente = Banco_Correspondente;
    e.nossoNumero = NumeroBoletoTitulo;
    e.metodoFaturamento = Metodo_Faturamento;
    e.calculoMora = Calculo_Mora;
    e.opcaoValor = OpcaoValor;
    // One reading of the clock serves the whole slip, so two dates on it cannot fall on different
    // sides of midnight.
    e.agora = Agora();
    e.botaoImpressao = botaoImpressao;
    const ResultadoPreenchimento r = PreencheBoleto(zbBoleto, LinhaDaConsulta(q), e);
    ObservacaoValorAbatimento = r.observacaoValorAbatimento;
    ObservacaoDiasProtesto = r.observacaoDiasProtesto;
    // These three texts feed the homologation check. The print button does not run that check, so
    // on its path the fields keep what they held before.
    if (!botaoImpressao) {
        V_PostoAgencia = r.postoAgencia;
        V_DadosAgenciaBoleto = r.dadosAgenciaBoleto;
        V_ObservacaoBoleto = r.observacaoBoleto;
    }
    return r.observacao;
}

// Runs the titles of one selection and returns whether the run succeeded. Origem "A" selects by
// note and other values by title; Operacao "N" sends the notice for a boleto already recorded,
// while other values just reuse its file. regerar forces a new slip even when one is recorded.
// When slips are merged at the end, the result of opening or printing them becomes the answer.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel)
{
    bool resultado = true;
    QStringList impressao;
    QStringList instrucoes;
    bool imprimeNoFim = false;
    VDivergenciaHomologacao = false;
    // Cleared at the start so that ex_gerar_boletos, which returns this path after the run,
    // reports an empty one when nothing was merged, rather than the file of an earlier run.
    ArquivoJuntado.clear();
    // Each slip's PDF looks for the PDF printer; the system is asked once.
    ReportPrintersOnce impressoras;
    const ReportPrinterScope escopoImpressoras(impressoras);
    // The recorded boletos written out again serve this run alone: gone
    // once it has merged them, whichever way it ends.
    QStringList copias;
    const auto descartaCopias = qScopeGuard([&copias] {
        for (const QString& copia : std::as_const(copias))
            DescartaBoletoPDF(copia);
    });
    // The slips drawn for the merged file go onto it as they are drawn, so
    // a large run never holds them all; once a recorded slip (a file alone)
    // is to be printed, the files are merged at the end instead.
    std::optional<ReportPdfFile> juntado;
    // The member Faturamento and the local faturamento further down are two different values that
    // differ in one letter's case. The member suppresses the merged print when it is not 0; the
    // local one tells whether the origin is "A".
    bool juntaAoDesenhar = Faturamento == 0;

    TQuery& q = Q_Impressao_Boleto_Laser;
    // The slips' files and the boletos' records (nosso número, record, line)
    // wait for the disk together, once, before any boleto leaves the
    // machine: printed, opened or e-mailed. A crash before that may undo
    // the last of them, never part of one, and none of them went out, so
    // no number is given twice.
    TDurableRun lote(q.Database());
    // GerarNotificacaoEnvioBoleto uses this pointer to force the run's writes to disk before a
    // notice goes out. The guard is declared after lote, so it is destroyed first and the pointer
    // is null again before lote ends, also when an exception leaves the run.
    m_lote = &lote;
    const auto semLote = qScopeGuard([this] { m_lote = nullptr; });
    q.Close();
    const auto nfeOuNfse = [](const TGerenciadorEdoc* g) {
        return mostrando(g) && (g->TabSheetNFeVisivel() || g->TabSheetNFSeVisivel());
    };
    // A visible F_eDoc decides alone, and the native manager is consulted just when F_eDoc is not
    // showing. With F_eDoc open on a tab other than the NF-e and NFS-e ones, the laser text is
    // used whatever the native window shows.
    const bool avulso = mostrando(F_eDoc) ? nfeOuNfse(F_eDoc) : nfeOuNfse(F_eDoc_Nativo);
    q.SQL.SetText(avulso ? sql_boleto_avulso : sql_boleto_laser);
    const bool faturamento = Origem == QLatin1String("A");
    AbreTitulos(faturamento,
                faturamento ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                            : QStringLiteral(" ORDER BY t.sequencial_titulo_receber "),
                DataBase, OpcaoValor, true);

    for (q.First(); !q.Eof(); q.Next()) {
        const double titulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // A title whose situation is not "A" stops the run, unless the caller wants nothing but
        // the digitable line.
        if (texto(q, "SITUACAO_APROVACAO") != QLatin1String("A") && !SomenteLinhaDigitavel)
            ReportaFalha(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de "
                                        "Notas de Saída não autorizada!"));
        bool entraNaImpressao = false;
        bool avisa = false;
        // When notes are billed with sending on, a title flagged NAO_EMITE_BOLETO_FATURAMENTO is
        // neither printed nor notified. Its boleto is still generated and recorded below if none
        // exists.
        if (!(faturamento && Enviar && q.FieldByName(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).AsInteger() == 1)) {
            // With EnviaBoletoApenasSeNaoExistir at 1, a title that already has a boleto stays out
            // of the print but keeps its notice. The question has to be asked here, before
            // GravaBoletoGerado adds this run's own record.
            entraNaImpressao = EnviaBoletoApenasSeNaoExistir != 1 || !ExisteBoletoGerado(titulo);
            if (entraNaImpressao)
                imprimeNoFim = true;
            avisa = Enviar;
        }
        // Cleared for each title so that the homologation check cannot compare texts left by the
        // previous one.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        // A title with a supplier authorisation code is not redrawn on request: it keeps its
        // recorded boleto and gets a new slip just when none can be loaded.
        const bool regera = regerar && texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty();

        QString arquivo;
        bool gerar = regera;
        // The recorded boleto is looked up when no new one is forced. If it is found, "N" sends
        // its notice and any other operation just keeps the file for printing; if it is not found,
        // either operation generates one. For example, "I" on a title with a record draws nothing
        // and assigns no number.
        if (!regera) {
            arquivo = carregarBoleto(titulo);
            if (!arquivo.isEmpty())
                copias << arquivo;
            if (Operacao == QLatin1String("N")) {
                if (arquivo.isEmpty()) {
                    gerar = true;
                } else if (GerarNotificacaoEnvioBoleto(titulo, avisa)) {
                    resultado = true;
                } else {
                    resultado = false;
                    imprimeNoFim = false;
                }
            } else if (!arquivo.isEmpty()) {
                resultado = true;
            } else {
                gerar = true;
            }
        }
        if (gerar) {
            PreparaTitulo();
            const QString observacao = PreencheTitulo(OpcaoValor, false);
            const QString linhaDigitavel = zbBoleto.CodigoBarra().LinhaDigitavel();
            // The payment place is cut to 70 characters for the record; the slip itself keeps the
            // full text.
            const QString localPagamento = zbBoleto.LocalPagamento.left(70);
            const QStringList linhas = LinhasRegistroBoleto(observacao, zbBoleto.Instrucoes);
            VDivergenciaHomologacao = false;
            // The check runs in every mode: a drifted account must not print
            // unnoticed when a user generates one boleto either.
            ValidarHomologacaoBoleto(q, &Q_ParametrosFinanceiro, &Q_Parametros, V_ObservacaoBoleto, V_PostoAgencia,
                                     V_DadosAgenciaBoleto);
            // A title that diverges has its number assigned but gets no PDF, no record and no
            // notice, and the run continues with the next title. With
            // ImpressaoBoletoPelaTelaTituloReceber set, no dialog or report appears and
            // VDivergenciaHomologacao alone carries the answer, until the next generated title
            // resets it.
            if (existeDivergenciaHomologacao()) {
                VDivergenciaHomologacao = true;
                if (!ImpressaoBoletoPelaTelaTituloReceber) {
                    MessageDlg(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização "
                                              "homologada foi alterada!"),
                               mtError, {mbOK});
                    TF_Rel_DivergenciaHomologacao relatorio;
                    relatorio.Pr_ImprimeDivergenciaHomologacao();
                }
            }
            if (!VDivergenciaHomologacao) {
                // The merged file is created at the first slip to be drawn and printed, so a run
                // without any leaves no empty file. If it cannot be created the run is not lost:
                // the slips still have their own files, and these are merged at the end.
                if (entraNaImpressao && juntaAoDesenhar && !juntado) {
                    try {
                        juntado.emplace(caminhoJuntado());
                    } catch (const Exception&) {
                        juntaAoDesenhar = false;
                    }
                }
                // A separate file is produced even when the slip also goes onto the merged one,
                // because GravaBoletoGerado reads that file to store it.
                arquivo = GerarPDF(zbBoleto, QStringLiteral("X"), Origem, instrucoes, std::nullopt,
                                   entraNaImpressao && juntado ? &*juntado : nullptr);
                GravaBoletoGerado(arquivo, Origem, titulo, q.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                  Justificativa, linhaDigitavel, linhas, localPagamento, instrucoes);
                resultado = true;
                // For origin "A" the notice is called without a path and attaches the copy just
                // recorded, so it must follow GravaBoletoGerado; its failure makes the run answer
                // false. For other origins the fresh file is attached and the notice's answer does
                // not affect the run.
                if (faturamento) {
                    if (!GerarNotificacaoEnvioBoleto(titulo, avisa)) {
                        imprimeNoFim = false;
                        resultado = false;
                    }
                } else {
                    (void)GerarNotificacaoEnvioBoleto(titulo, arquivo, avisa);
                }
            } else {
                // An empty path keeps a title that diverged out of the list to print.
                arquivo.clear();
            }
        }
        if (entraNaImpressao && !arquivo.isEmpty()) {
            impressao << arquivo;
            // A recorded slip exists just as a file, so drawing straight onto the merged file ends
            // here. With titles 1 and 2 drawn and 3 recorded, the file begun for 1 and 2 is
            // dropped, and the end of the run merges the three separate files in title order.
            if (!gerar) {
                juntaAoDesenhar = false;
                juntado.reset();
            }
        }
    }
    // The files and records must be on disk before ImprimeBoletosGerados lets the slips out.
    lote.Done();
    if (imprimeNoFim && Faturamento == 0)
        resultado = ImprimeBoletosGerados(impressao, juntado ? &*juntado : nullptr);
    return resultado;
}

// The query selects a constant, so a null answer can mean nothing but that the title has no row.
bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo)
{
    return !PegaValorConsulta(QStringLiteral("SELECT 1 FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"
                                             " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO"),
                              {{QStringLiteral("SEQ_BOLETO"), SequencialTitulo}})
                .isNull();
}

// The package procedure returns nothing: it stores the number in the title's row, and the number
// is then read back from there. A title still without one gives empty text.
QString TF_eDocImpressaoBoleto::GeraNossoNumero()
{
    const QVariant titulo = valor(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER");
    TQuery bloco;
    bloco.SQL.Add(QStringLiteral("begin"));
    bloco.SQL.Add(QStringLiteral("  ZELVA_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);"));
    bloco.SQL.Add(QStringLiteral("end;"));
    bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(titulo);
    TDatabase& db = bloco.Database();
    // The number is committed before the slip exists: a run that stops
    // later leaves it taken, never given twice.
    if (db.InTransaction()) {
        bloco.ExecSQL();
    } else {
        TTransaction transacao(db);
        bloco.ExecSQL();
        transacao.Commit();
    }
    const QVariant numero = PegaValorCampo(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                           QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), titulo);
    return numero.isNull() ? QString() : numero.toString();
}

// Stores the PDF with its recorded lines and returns true, or throws when the file cannot be read.
// With ID_SERASA_PEFIN_ITEM set it updates that existing item, and the origin, value,
// justification and full message are not stored. Otherwise it adds a new row, so earlier boletos
// of the title remain and carregarBoleto picks the latest.
bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo,
                                               Currency Valor, const QString& Justificativa, const QString& LinhaDigitavel,
                                               const QStringList& Linhas, const QString& LocalPagamento,
                                               const QStringList& Mensagem)
{
    QFile pdf(Arquivo);
    if (!pdf.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o boleto ") + Arquivo);
    const QByteArray conteudo = pdf.readAll();
    const QString nome = QFileInfo(Arquivo).fileName();
    // Empty text is bound as a database null, so an unused line or a missing justification is
    // stored as absent.
    const auto nulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    TQuery q;
    if (ID_SERASA_PEFIN_ITEM != 0) {
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.SERASA_PEFIN_ITEM"));
        q.SQL.Add(QStringLiteral("   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO,"));
        q.SQL.Add(QStringLiteral("       LINHA_DIGITAVEL = :LINHA_DIGITAVEL, LINHA_INSTRUCAO_1 = :L1, LINHA_INSTRUCAO_2 = :L2,"));
        q.SQL.Add(QStringLiteral("       LINHA_INSTRUCAO_3 = :L3, LINHA_INSTRUCAO_4 = :L4, LINHA_INSTRUCAO_5 = :L5,"));
        q.SQL.Add(QStringLiteral("       LINHA_INSTRUCAO_6 = :L6, LINHA_INSTRUCAO_7 = :L7, LINHA_INSTRUCAO_8 = :L8,"));
        q.SQL.Add(QStringLiteral("       LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO"));
        q.SQL.Add(QStringLiteral(" WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM"));
        q.ParamByName(QStringLiteral("LINHA_DIGITAVEL")).SetAsString(LinhaDigitavel);
        q.ParamByName(QStringLiteral("LOCAL_PAGAMENTO")).SetValue(nulo(LocalPagamento));
        q.ParamByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).SetAsFloat(ID_SERASA_PEFIN_ITEM);
    } else {
        q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"));
        q.SQL.Add(QStringLiteral("       NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO,"));
        q.SQL.Add(QStringLiteral("       LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4,"));
        q.SQL.Add(QStringLiteral("       LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8,"));
        q.SQL.Add(QStringLiteral("       MENSAGEM_COMPLETA, JUSTIFICATIVA)"));
        q.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,"));
        q.SQL.Add(QStringLiteral("        :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :L1, :L2, :L3, :L4, :L5, :L6,"));
        q.SQL.Add(QStringLiteral("        :L7, :L8, :MENSAGEM_COMPLETA, :JUSTIFICATIVA)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.ParamByName(QStringLiteral("ORIGEM")).SetValue(nulo(Origem));
        q.ParamByName(QStringLiteral("VALOR_BOLETO")).SetAsCurrency(Valor);
        q.ParamByName(QStringLiteral("MENSAGEM_COMPLETA")).SetValue(nulo(Mensagem.join(QStringLiteral("\r\n"))));
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetValue(nulo(Justificativa));
    }
    q.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetValue(conteudo);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    // The statement names all eight parameters, so each one is bound on every call. With three
    // lines L1 to L3 carry text and L4 to L8 are null; a ninth line would not be stored.
    for (int i = 0; i < 8; ++i)
        q.ParamByName(QStringLiteral("L%1").arg(i + 1)).SetValue(nulo(i < Linhas.size() ? Linhas[i] : QString()));

    // The boleto's record and the title's digitable line are one fact: both
    // are written or neither.
    TTransaction transacao(q.Database());
    q.ExecSQL();
    // The item's own update already carries the digitable line, so the title's row is changed just
    // for an ordinary boleto.
    if (ID_SERASA_PEFIN_ITEM == 0) {
        TQuery linha;
        linha.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA"));
        linha.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
        linha.ParamByName(QStringLiteral("LINHA")).SetAsString(LinhaDigitavel);
        linha.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        linha.ExecSQL();
    }
    transacao.Commit();
    return true;
}

// Writes the title's latest recorded PDF to a file and returns its path. Empty text covers both a
// title without a record and a file that could not be written; GerarBoleto takes it to mean there
// is nothing to reuse and draws a new slip.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    // An Oracle DATE holds whole seconds, so two boletos recorded within the same second tie on
    // DATA_CRIACAO, and the higher key then decides which is the latest.
    q.SQL.Add(QStringLiteral(" ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.IsEmpty())
        return QString();
    try {
        // Only the file's own name is kept: a recorded name never leads the
        // file out of the boleto folder.
        QString nome = AjustaNomeArquivo(QFileInfo(texto(q, "NOME_ARQUIVO").trimmed()).fileName());
        // Without a usable name one is built from the title and the moment: title 1234 gives
        // "Tit1234", the fourteen digits of day, month, year and time, and ".pdf". The precision
        // of 15 keeps long keys in plain digits, where the default of 6 would write 12345678 as
        // 1.23457e+07.
        if (nome.isEmpty() || nome == QLatin1String("..") || nome == QLatin1String("."))
            nome = QStringLiteral("Tit") + QString::number(SequencialTitulo, 'g', 15)
                   + SomenteNumeros(FormatDateMask(Agora(), QStringLiteral("dd/mm/yyyy hh:nn:ss")))
                   + QStringLiteral(".pdf");
        return GravaBoletoPDF(nome, q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes());
    } catch (const std::exception&) {
        return QString();
    }
}

// Opens or prints one recorded boleto without generating anything. A missing record, a file that
// cannot be written and a failure to open or print it all come back as false; standard exceptions
// do not leave this method.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty())
            return false;
        return Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
    } catch (const std::exception&) {
        return false;
    }
}

// Brings the run's slips into one file and opens or prints it. When desenhados is given, the slips
// are already drawn on it and it just has to be committed; otherwise the files in Boletos are
// merged in list order. Standard exceptions become false.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos, ReportPdfFile* desenhados)
{
    try {
        // The logged-in user's employee row may ask for viewing with "V". Without such a row the
        // text is empty and the choice is left to Imprimir.
        const bool mostra =
            PegaValorConsulta(QStringLiteral("SELECT MODO_EMISSAO_DOCUMENTO_EDOC FROM ZELVA_RH.FUNCIONARIO"
                                             " WHERE TRIM(USERNAME) = TRIM(USER)"))
                .toString()
            == QLatin1String("V");
        // An empty list is a failure for a run with ImpressaoBoletoPelaTelaTituloReceber set,
        // which shows no dialog. Any other run tells the user and counts as done.
        if (Boletos.isEmpty()) {
            if (ImpressaoBoletoPelaTelaTituloReceber)
                return false;
            MessageDlg(QStringLiteral("Nenhum Boleto a Ser Impresso!"), mtInformation, {mbOK});
            return true;
        }
        ArquivoJuntado = caminhoJuntado();
        if (desenhados)
            desenhados->commit();
        else
            MergePdfFiles(Boletos, ArquivoJuntado);
        // The access is limited once the file exists and before another program opens it, so other
        // accounts on the machine cannot read the customers' data.
        QFile::setPermissions(ArquivoJuntado, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The file is printed directly just when the user's mode is not "V" and Imprimir is not 0.
        // With mode "V" and Imprimir at 1, for example, it is opened.
        return mostra || Imprimir == 0 ? AbreArquivo(ArquivoJuntado) : ImprimeArquivo(ArquivoJuntado);
    } catch (const std::exception&) {
        return false;
    }
}

// Joins the entity's financial addresses with semicolons, such as "a;b" for two rows. A null
// entity matches no row, because SQL equality with null is not true, and gives empty text, which
// the caller treats as no recipient.
QString TF_eDocImpressaoBoleto::MontaEmailsFinanceiros(const QVariant& id_entidade)
{
    reabre(qryEntidade, {{QStringLiteral("id_entidade"), id_entidade}});
    QStringList emails;
    for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next())
        emails << texto(qryEntidade, "EMAIL");
    qryEntidade.Close();
    return emails.join(u';');
}

// Sends the notice with the recorded boleto attached: the empty path makes the full version load
// it from the database.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
{
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

// Builds and sends the e-mail notice of one title. True also covers the cases with nothing to
// send: notices not wanted, or a company that does not e-mail boletos.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    if (!Enviar)
        return true;
    // A company with e-mail switched off leaves quietly here, before the fuller query, whose empty
    // result produces a warning.
    if (PegaValorConsulta(QStringLiteral("SELECT 1 FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.PARAMETROS P"
                                         " WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1"
                                         "   AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                          {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), SequencialTitulo}})
            .isNull())
        return true;
    reabre(qryDadosEmail, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), SequencialTitulo}});
    if (qryDadosEmail.IsEmpty()) {
        qryDadosEmail.Close();
        const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
        // The warning goes to the manager's log when there is a manager. Otherwise it is thrown
        // for a run with ImpressaoBoletoPelaTelaTituloReceber set, or shown in a dialog. After a
        // log line or a dialog the answer is true, so the print goes ahead.
        if (TGerenciadorEdoc* g = gerenciadorComLog())
            g->exibirLog(texto, Qt::red);
        else if (ImpressaoBoletoPelaTelaTituloReceber)
            throw Exception(QStringLiteral("ATENÇÃO! ") + texto);
        else
            MessageDlg(QStringLiteral("ATENÇÃO! ") + texto, mtWarning, {mbOK});
        return true;
    }
    const QString destinatarios = MontaEmailsFinanceiros(valor(qryDadosEmail, "ID_ENTIDADE"));
    // Reads the row that is current in qryDadosEmail, so each use has to come before that query is
    // closed further down.
    const auto d = [this](const char* c) { return valor(qryDadosEmail, c); };

    TEntidade entidade;
    entidade.idEntidade = d("ID_ENTIDADE");
    auto notificacao = std::make_unique<TNotificacoes>();
    notificacao->chave = SequencialTitulo;
    notificacao->tabela = QStringLiteral("ZELVA_FIN.TITULO_RECEBER");
    notificacao->remetente = d("REMETENTE_DEFAULT");
    notificacao->destinatario = destinatarios;
    notificacao->assunto = d("ASSUNTO");
    notificacao->mensagem = d("MENSAGEM");
    notificacao->nome = d("RAZAO_SOCIAL");
    notificacao->codigoEmpresa = d("CODIGO_EMPRESA");
    notificacao->idProcesso = d("ID_PROCESSO_NOTIFICACAO");
    // The notice keeps an address, not a copy. entidade must therefore live until notificar
    // returns, and the tags added below still reach the notice.
    notificacao->Entidade = &entidade;
    for (const char* c : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF",
                          "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
        entidade.adicionarTag(QStringLiteral("<") + QLatin1String(c) + u'>', d(c));
    entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), d("RAZAO_SOCIAL"));
    // These tags receive empty text: no overdue, due or credit-limit figure is worked out for a
    // boleto notice.
    for (const char* c : {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER",
                          "CLIENTE_TOTAL_VENCER", "CLIENTE_LISTA_ABERTOS", "CLIENTE_TOTAL_ABERTOS",
                          "CLIENTE_LIMITE_CREDITO", "CLIENTE_SALDO_LIMITE_CREDITO"})
        entidade.adicionarTag(QStringLiteral("<") + QLatin1String(c) + u'>', QString());
    entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), texto(qryDadosEmail, "DATA_VENCIMENTO"));
    entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), texto(qryDadosEmail, "NOTA_SAIDA"));
    // Taken before the query closes, because the sender is tested again after the attachment is
    // prepared.
    const QString remetente = texto(qryDadosEmail, "REMETENTE_DEFAULT").trimmed();
    qryDadosEmail.Close();

    TAnexo anexo;
    // The slip just drawn is attached when the caller gives its path; otherwise the latest
    // recorded one is written out and used.
    const QString caminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!caminho.isEmpty()) {
        anexo.nomeArquivo = QFileInfo(caminho).fileName();
        anexo.caminhoArquivo = caminho;
        anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
        // The list holds the address of the local anexo, which is declared outside the sending
        // block so that it outlives the call to notificar.
        notificacao->ListaAnexos.push_back(&anexo);
        entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo.nomeArquivo);
    }
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty()) {
        // The notice sends the boleto out: what the run wrote reaches the disk
        // before it is recorded, so no crash takes back a boleto announced.
        if (m_lote)
            m_lote->Durable();
        TF_Notify notify(this);
        std::vector<std::unique_ptr<TNotificacoes>> lista;
        // Ownership of the notice moves into the list, so notificacao is null from here on and
        // must not be used again.
        lista.push_back(std::move(notificacao));
        return notify.notificar(lista);
    }
    TGerenciadorEdoc* g = gerenciadorComLog();
    // Past this point a sender or recipient is missing. That is logged once per form, and the
    // title that writes the warning answers false; later titles, and runs without a manager to log
    // to, answer true.
    if (vAvisoEmailExibido || !g)
        return true;
    // Finds the invoice number and series just for the warning. A title without an issued note and
    // an authorised invoice gives no values, and the size tests below then leave both texts empty.
    const std::vector<QVariant> nota = PegaLinhaConsulta(
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO, NF.SERIE"
                       "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                       "       ZELVA_MAT.NOTA_SAIDA N, ZELVA_NFE.NOTA_FISCAL NF"
                       " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                       "   AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO = 'I'"
                       "   AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'"
                       "   AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString::number(SequencialTitulo, 'g', 15)}});
    const QString documento = nota.size() > 0 && !nota[0].isNull() ? nota[0].toString() : QString();
    const QString serie = nota.size() > 1 && !nota[1].isNull() ? nota[1].toString() : QString();
    if (remetente.isEmpty())
        g->exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ")
                         + documento + QStringLiteral(" série ") + serie,
                     Qt::red);
    if (destinatarios.trimmed().isEmpty())
        g->exibirLog(QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                    "Entidade) para a NFe ")
                         + documento + QStringLiteral(" série ") + serie,
                     Qt::red);
    vAvisoEmailExibido = true;
    return false;
}

// Fills each listed title as a real run would and compares it with its homologation, stopping at
// the first divergence. Nothing is numbered, drawn or recorded, and an empty selection answers
// false.
bool TF_eDocImpressaoBoleto::VerificaHomologacaoTitulos()
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL.SetText(sql_boleto_laser);
    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-00")}, true);
    q.SQL.Add(QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Date());
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    q.Open();
    bool divergencias = false;
    for (q.First(); !q.Eof(); q.Next()) {
        AbreParametros();
        // Repeats PreparaTitulo's reading of bank and account without its numbering, range check
        // and CobreBemX branch. A change to how PreparaTitulo picks them must be made here too, or
        // the check would judge a different slip from the one issued.
        Codigo_Banco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        Banco_Correspondente = valor(q, "BANCO_CORRESPONDENTE");
        conta_correspondente = valor(q, "SEQ_CONTA_CORRESPONDENTE");
        reabre(Q_AgenciaBoleto, {{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), valor(q, "SEQ_CONTA_CORRENTE_DEFAULT")},
                                 {QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), conta_correspondente}});
        // Uses the number the title already holds, empty if it has none, so checking a title does
        // not use up a number.
        NumeroBoletoTitulo = texto(q, "NUMERO_TITULO_BANCO");
        (void)PreencheTitulo(0, false);
        ValidarHomologacaoBoleto(q, &Q_ParametrosFinanceiro, &Q_Parametros, V_ObservacaoBoleto, V_PostoAgencia,
                                 V_DadosAgenciaBoleto);
        // The answer belongs to the validation that has just run, so it must be read before the
        // next title is validated.
        divergencias = existeDivergenciaHomologacao();
        if (divergencias)
            break;
    }
    q.Close();
    return divergencias;
}

bool VerificaHomologacaoBoletos(const QList<qint64>& titulos)
{
    // Cleared first so that keys left by an earlier selection do not join this one. The keys are
    // written as doubles, which hold whole numbers exactly up to 2 to the power of 53.
    LimpaClausulaIn(kChaveTitulosBoleto);
    for (const qint64 titulo : titulos)
        InsereClausulaIn(kChaveTitulosBoleto, QVariant(double(titulo)));
    TF_eDocImpressaoBoleto form;
    const bool divergencias = form.VerificaHomologacaoTitulos();
    LimpaClausulaIn(kChaveTitulosBoleto);
    return divergencias;
}

// Shows or prints the slips of the selected notes one by one. Titles are numbered as in
// GerarBoleto, but no PDF is stored, no notice is sent and no homologation is checked.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick()
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    q.Close();
    const bool nfe = (F_eDoc && F_eDoc->TabSheetNFeVisivel()) || (F_eDoc_Nativo && F_eDoc_Nativo->TabSheetNFeVisivel());
    q.SQL.SetText(nfe ? sql_boleto_avulso : sql_boleto_laser);
    // The amounts are face values with the server's date as base. Titles with a supplier
    // authorisation code get no exemption here, so each one needs a bank and an account.
    AbreTitulos(true, QStringLiteral(" ORDER BY t.nota_saida "), PegaDataServidor(), 0, false);
    for (q.First(); !q.Eof(); q.Next()) {
        PreparaTitulo();
        // Read again for each title because the selected titles may belong to different companies,
        // and PreencheTitulo copies this row into the slip.
        reabre(Q_ParametrosFinanceiro, {{QStringLiteral("CODIGO_EMPRESA"), valor(q, "CODIGO_EMPRESA")}});
        (void)PreencheTitulo(0, true);
        // Inside the class the plain name Imprimir is the member flag, so the printing function
        // needs its namespace in front.
        if (Imprimir == 0)
            Visualizar(zbBoleto);
        else
            boletos::Imprimir(zbBoleto);
    }
}

}  // namespace zelva::boletos

// The boleto run of the host's job: the titles' keys (UTF-8, separated by
// commas) under key 10, GerarBoleto with origin "M" and operation
// `operacao`, regenerating when `regerar` is not 0, the merged file opened
// rather than printed; `saida` receives the merged file's path (UTF-8,
// at most 4096 bytes, empty when nothing was merged) and `resultado` the
// run's answer (1 or 0).
ZELVA_EXPORT_FUNCTION void ex_gerar_boletos(std::intptr_t titulos, std::intptr_t operacao, std::intptr_t regerar,
                                            std::intptr_t saida, std::intptr_t resultado)
{
    using namespace zelva;
    using namespace zelva::boletos;
    LimpaClausulaIn(kChaveTitulosBoleto);
    // Empty parts are skipped, so "12,,15," gives 12 and 15. A part holding just a blank is not
    // empty: it fails the conversion and stops the run, as any other text that is not a number
    // does.
    for (const QString& parte : QString::fromUtf8(reinterpret_cast<const char*>(titulos)).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 chave = parte.trimmed().toLongLong(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Título inválido: \"") + parte + u'"');
        InsereClausulaIn(kChaveTitulosBoleto, QVariant(double(chave)));
    }
    // Removes the listed keys on return and also when GerarBoleto ends by an exception. It is
    // declared before the form, so it runs after the form is destroyed. The exception is held back
    // inside because one leaving a destructor ends the program.
    struct Limpa {
        ~Limpa()
        {
            try {
                LimpaClausulaIn(kChaveTitulosBoleto);
            } catch (const std::exception&) {
                // The session went first: no key is left to remove.
            }
        }
    } limpa;
    TF_eDocImpressaoBoleto form;
    form.Empresa = PegaEmpresa();
    form.Imprimir = 0;
    // Origin "M" makes the run read key 10, filled above. Notices are on, and the full slip is
    // required, so a title that is not approved stops the run.
    const bool ok = form.GerarBoleto(QStringLiteral("M"), QString::fromUtf8(reinterpret_cast<const char*>(operacao)), 0,
                                     Date(), QString(), regerar != 0, true, false);
    // At most 4095 bytes are kept so that the closing zero still fits in the caller's 4096. The
    // outputs are written after the run returns; if GerarBoleto throws, both stay as the caller
    // left them.
    const QByteArray caminho = form.ArquivoJuntado.toUtf8().left(4095);
    char* destino = reinterpret_cast<char*>(saida);
    std::memcpy(destino, caminho.constData(), std::size_t(caminho.size()));
    destino[caminho.size()] = '\0';
    *reinterpret_cast<int*>(resultado) = ok ? 1 : 0;
    FechaQueries(&form);
}
