// The "Boleto" tab of the title editor: its boletos and the five buttons
// that show, issue, e-mail and charge them again.
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/NotificationRules.h"
#include "frame/ScreenControls.h"
#include "frame/U_Notify.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

namespace zelva {
namespace {

// Shared by the show and the e-mail buttons, which ask this when the title has no boleto; a yes
// runs btnNovoBoletoClick.
const QString kSemBoleto = QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?");

// The button belongs to parent, which deletes it; the layout only places it. The object name
// equals the member's name.
QToolButton* botaoBoleto(QWidget* parent, QLayout* layout, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(96);
    layout->addWidget(b);
    return b;
}

// Shows a refusal built by the boleto rules. It comes back to the caller when aborta is not set,
// so the caller must decide what follows: abreComplementar returns by itself after it, while
// geraBoletoTitulo goes on to its next check.
void mostraRecusa(const RecusaBoleto& r)
{
    MessageDlg(r.texto, r.tipo == RecusaBoleto::Erro ? mtError : r.tipo == RecusaBoleto::Aviso ? mtWarning : mtInformation,
               {mbOK});
    if (r.aborta)
        Abort();
}

}  // namespace

// Sets only the SQL texts. Nothing is opened here: ReabreBoletos, situacaoBoleto and the batch
// open each query with ReabreQuery, naming the parameters by hand, so a parameter renamed here
// must be renamed at those calls too.
void TF_Titulo_Receber_Novo_Detalhe::defineConsultasBoleto()
{
    // The newest boleto must stay in the first row: btnEnviaClick goes to it with First() and
    // mails that one. The key breaks ties between boletos created at the same moment.
    // BOLETO_IMPRESSO holds the document itself, which is written to disk when it is mailed.
    qryTituloReceberBoleto.SQL.SetText(QStringLiteral(
        "/*PRG# 4050*/\n"
        "SELECT B.ID_TITULO_RECEBER_BOLETO, B.SEQUENCIAL_TITULO_RECEBER, B.BOLETO_IMPRESSO, B.NOME_ARQUIVO,\n"
        "       B.USUARIO_CRIACAO, B.DATA_CRIACAO, B.ORIGEM, B.VALOR_BOLETO, B.JUSTIFICATIVA,\n"
        "       DECODE(B.ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER_BOLETO B\n"
        " WHERE B.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY B.DATA_CRIACAO DESC, B.ID_TITULO_RECEBER_BOLETO DESC"));
    qryTituloReceberBoleto.SetDisplayFormat(QStringLiteral("VALOR_BOLETO"), QStringLiteral(",0.00"));
    // Finds a row only when the title has an instruction with these three settings and also at
    // least one boleto. Without the EXISTS, a value changed before the first boleto would already
    // count as modified and block issuing.
    Q_InstrucaoValor.SQL.SetText(QStringLiteral(
        "SELECT I.SEQUENCIAL_INSTRUCAO_RECEBER FROM ZELVA_FIN.INSTRUCAO_TITULO I, ZELVA_FIN.INSTRUCAO_COBRANCA C\n"
        " WHERE I.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
        "   AND C.CODIGO_INSTRUCAO = I.CODIGO_INSTRUCAO\n"
        "   AND C.CAMPO_MODIFICACAO = 'V' AND C.TIPO_COMPLEMENTO = 'N' AND C.ATUALIZA_TITULO = 1\n"
        "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.TITULO_RECEBER_BOLETO B\n"
        "                WHERE B.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER)"));
    // Looks at the title as the destination of a conversion, not as its source; a row of origin
    // 'B' sets originadoPorBoleto.
    Q_VerficaConversao.SQL.SetText(QStringLiteral(
        "SELECT ID_ITEM_CONVERSAO_RECEBER FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER\n"
        " WHERE SEQUENCIAL_TITULO_DESTINO = :sequencial_titulo_receber AND ORIGEM = 'B'"));
    // Selecting from DUAL gives one row whatever the title is, so situacaoBoleto reads the result
    // without testing for an empty set.
    Q_RetiradaBanco.SQL.SetText(QStringLiteral(
        "SELECT ZELVA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:sequencial_titulo_receber) possui_retirada_banco\n"
        "  FROM DUAL"));
    // A company may have no row here, so the readers test IsEmpty before they touch a field.
    Q_ParametrosVenda.SQL.SetText(QStringLiteral(
        "/*PRG# 4048*/ SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO FROM ZELVA_VEN.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

// Builds the page as a child of PageControl1 and hands it back to the caller. It opens no query:
// the grid fills once ReabreBoletos has run.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaBoletos()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabBoleto"));
    grdBoleto = criaGrade(tab, "grdBoleto", &DS_TituloReceberBoleto,
                          {{"DESCRICAO_ORIGEM", "Origem"},
                                                           {"DATA_CRIACAO", "Criação"},
                                                           {"USUARIO_CRIACAO", "Usuário"},
                                                           {"VALOR_BOLETO", "Valor Boleto"},
                                                           {"JUSTIFICATIVA", "Justificativa"}},
                          120);
    // The five buttons share one panel so that VerificaAutorizacaoSupplier can disable them
    // together; a button placed outside it would escape that rule.
    pnlBoletoBotao = new QFrame(tab);
    pnlBoletoBotao->setObjectName(QStringLiteral("pnlBoletoBotao"));
    auto* botoes = new QVBoxLayout(pnlBoletoBotao);
    btnVisualizaBoleto = botaoBoleto(pnlBoletoBotao, botoes, "btnVisualizaBoleto", QStringLiteral("Visualiza"));
    btnNovoBoleto = botaoBoleto(pnlBoletoBotao, botoes, "btnNovoBoleto", QStringLiteral("Atualizar"));
    btnEnvia = botaoBoleto(pnlBoletoBotao, botoes, "btnEnvia", QStringLiteral("Envia"));
    btnComplementar = botaoBoleto(pnlBoletoBotao, botoes, "btnComplementar", QStringLiteral("Complementar"));
    btnSubstituirBoleto = botaoBoleto(pnlBoletoBotao, botoes, "btnSubstituirBoleto", QStringLiteral("Substituir"));
    botoes->addStretch();
    auto* corpo = new QHBoxLayout(tab);
    // The stretch of 1 gives the grid the spare width, while the button panel keeps its own.
    corpo->addWidget(grdBoleto, 1);
    corpo->addWidget(pnlBoletoBotao);
    ConnectHandler(btnVisualizaBoleto, &QToolButton::clicked, this, [this] { btnVisualizaBoletoClick(); });
    ConnectHandler(btnNovoBoleto, &QToolButton::clicked, this, [this] { btnNovoBoletoClick(); });
    ConnectHandler(btnEnvia, &QToolButton::clicked, this, [this] { btnEnviaClick(); });
    ConnectHandler(btnComplementar, &QToolButton::clicked, this, [this] { btnComplementarClick(); });
    ConnectHandler(btnSubstituirBoleto, &QToolButton::clicked, this, [this] { btnSubstituirBoletoClick(); });
    return tab;
}

// Reads the key from the title's current row at the time of the call. The query does not follow
// the title by itself, so this must run again after a boleto is issued or another title is shown.
void TF_Titulo_Receber_Novo_Detalhe::ReabreBoletos()
{
    ReabreQuery(qryTituloReceberBoleto, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), campo("CHAVE").Value()}});
}

// Only takes buttons away. With an empty authorization code it leaves them as an earlier step set
// them, so it does not undo its own effect when the next title has no code.
void TF_Titulo_Receber_Novo_Detalhe::VerificaAutorizacaoSupplier()
{
    if (CampoVazio(campo("SUPPLIER_CODIGO_AUTORIZACAO")))
        return;
    // The order matters: the whole panel is disabled first and the two allowed buttons are enabled
    // after it; the other way round they would end up disabled as well.
    HabilitaComponentes(pnlBoletoBotao, false);
    btnVisualizaBoleto->setEnabled(true);
    btnEnvia->setEnabled(true);
}

// Follows the title to its outgoing note and from there to the electronic invoice. A title with no
// such link gives no row and passes, since it has no invoice to wait for.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    TQuery nota;
    nota.SQL.SetText(QStringLiteral(
        "SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO\n"
        "  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_MAT.NOTA_SAIDA NS, ZELVA_NFE.NOTA_FISCAL NF\n"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
        "   AND R.SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_receber"));
    nota.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(p_sequencial_titulo_receber);
    nota.Open();
    if (nota.IsEmpty() || nota.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
        return;
    const QString texto = QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ")
                          + nota.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                          + QStringLiteral(" estiver Autorizada!");
    // The batch needs an ordinary exception here: geraBoletosLote records its text as the title's
    // inconsistency and carries on, whereas it passes an abort on, which would end the run.
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw Exception(texto);
    MessageDlg(texto + QStringLiteral(" Por favor, verifique!"), mtError, {mbOK});
    Abort();
}

// The account whose homologation counts: the correspondent one if the title has it, else the
// title's own. With SEQ_CONTA_CORRESPONDENTE 12 and SEQUENCIAL_CONTA_CORRENTE 7 the result is 12;
// with the first empty it is 7.
double TF_Titulo_Receber_Novo_Detalhe::contaHomologacao()
{
    return CampoVazio(campo("SEQ_CONTA_CORRESPONDENTE")) ? campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat()
                                                         : campo("SEQ_CONTA_CORRESPONDENTE").AsFloat();
}

// Gathers what the refusal rules need to know about the current title, so those rules can decide
// from plain values. It leaves its queries open on this title, and geraBoletoTitulo later reads
// Q_ParametrosVenda from here.
SituacaoBoletoTitulo TF_Titulo_Receber_Novo_Detalhe::situacaoBoleto()
{
    const QVariant chave = campo("CHAVE").Value();
    SituacaoBoletoTitulo s;
    // Taken from the tab's query as it stands, without opening it again: a closed query counts as
    // no boleto, so ReabreBoletos must have run for this title.
    s.possuiBoleto = qryTituloReceberBoleto.Active() && !qryTituloReceberBoleto.IsEmpty();
    // True when the collection species has an agreement number; a null column gives false.
    s.especiePlugBoleto = !PegaValorCampo(QStringLiteral("ZELVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("ID_CONVENIO_PLUGBOLETO"),
                                          QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), campo("ID_ESPECIE_COBRANCA").Value())
                               .isNull();
    ReabreQuery(Q_VerficaConversao, {{QStringLiteral("sequencial_titulo_receber"), chave}});
    s.originadoPorBoleto = !Q_VerficaConversao.IsEmpty();
    ReabreQuery(Q_Baixa, {{QStringLiteral("SEQUENCIAL"), chave}});
    s.possuiHistoricoBaixa = !Q_Baixa.IsEmpty();
    ReabreQuery(Q_InstrucaoValor, {{QStringLiteral("sequencial_titulo_receber"), chave}});
    s.valorModificado = !Q_InstrucaoValor.IsEmpty();
    ReabreQuery(Q_RetiradaBanco, {{QStringLiteral("sequencial_titulo_receber"), chave}});
    s.possuiRetiradaBanco = Q_RetiradaBanco.FieldByName(QStringLiteral("possui_retirada_banco")).AsInteger();
    s.valorAtualizado = campo("VALOR_ATUALIZADO").AsCurrency();
    ReabreQuery(Q_ParametrosVenda, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    // Without a parameter row the code stays an empty string, so no field is read from an empty
    // set.
    s.codigoInstrucaoCancelamento = Q_ParametrosVenda.IsEmpty()
                                        ? QString()
                                        : Q_ParametrosVenda.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).AsString();
    return s;
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick()
{
    // Cleared first, so that a refused invoice shows its box and a yes to the question below
    // issues for this title alone instead of starting the batch.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    // A disabled button sends no click, so this test is for direct calls of this public method.
    if (!btnVisualizaBoleto->isEnabled())
        return;
    if (qryTituloReceberBoleto.Active() && !qryTituloReceberBoleto.IsEmpty()) {
        VerificaSituacaoNota(campo("CHAVE").AsFloat());
        boletos::TF_eDocImpressaoBoleto geracao(this);
        geracao.ImpressaoBoletoPelaTelaTituloReceber = false;
        geracao.Empresa = campo("CODIGO_EMPRESA").AsFloat();
        (void)geracao.ImprimeBoletoGerado(campo("CHAVE").AsFloat(), true);
        return;
    }
    if (MessageDlg(kSemBoleto, mtWarning, {mbYes, mbNo}) == mrYes)
        btnNovoBoletoClick();
}

// Entry for both ways of issuing. The flag ImpressaoBoletoPelaTelaTituloReceber chooses between
// them: set, it walks the list's marked titles; clear, it opens the dialog for the current title.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick()
{
    // Pending edits are saved first, because the checks and the dialog work from the database by
    // the title's key and would miss them. Editing then resumes, so the user can go on typing.
    if (editando()) {
        Grava();
        editaTitulo();
    }
    // Tested after the save, so a call with the button disabled still leaves the edits written.
    if (!btnNovoBoleto->isEnabled())
        return;
    if (ImpressaoBoletoPelaTelaTituloReceber)
        geraBoletosLote();
    else
        geraBoletoTitulo();
}

// Runs the checks from the general rules to the account's homologation and opens the dialog only
// when they all let the title through.
void TF_Titulo_Receber_Novo_Detalhe::geraBoletoTitulo()
{
    const SituacaoBoletoTitulo s = situacaoBoleto();
    if (const auto recusa = RecusaAtualizar(s))
        mostraRecusa(*recusa);
    VerificaSituacaoNota(campo("CHAVE").AsFloat());
    if (s.possuiHistoricoBaixa) {
        MessageDlg(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                                  "utilize a opção Complementar!"),
                   mtInformation, {mbOK});
        return;
    }
    if (s.valorModificado) {
        MessageDlg(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por favor "
                                  "utilize a opção Substituir ou Complementar!"),
                   mtInformation, {mbOK});
        return;
    }
    // The second argument is true here and false in the batch, which writes its own text for each
    // title.
    if (!VerificaHomologacaoBoleto(campo("NUMERO_CONTA").AsString(), true, contaHomologacao(),
                                   campo("ID_ESPECIE_COBRANCA").AsFloat()))
        return;
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo(this);
    dialogo.setSequencialTitulo(campo("CHAVE").AsFloat());
    // Relies on Q_ParametrosVenda as situacaoBoleto opened it above. The option is on only for a
    // value of 1; a missing row or another value turns it off.
    dialogo.habilitaOpcaoValorDocumento(
        !Q_ParametrosVenda.IsEmpty() && Q_ParametrosVenda.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    ShowModal(dialogo);
    // The grid is read again only if the dialog reports a new boleto; a cancelled dialog leaves
    // rows and position alone.
    if (dialogo.getNovoBoletoGerado())
        ReabreBoletos();
}

// Walks the list's own dataset, so each campo() below reads the title the loop stands on. A title
// that fails a recorded check gets its reasons through InsereInconsistencia and the loop moves on
// to the next.
void TF_Titulo_Receber_Novo_Detalhe::geraBoletosLote()
{
    TQuery& titulos = Lista.Q_Titulo_Receber;
    // Keeps the list's bound controls from redrawing at every step of the loop.
    titulos.DisableControls();
    // One dialog serves the whole run, since only the first title to pass its checks shows it.
    auto dialogo = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    // Turns the controls back on however the loop is left, including by an abort or exception that
    // goes through to the caller.
    const auto reabilita = qScopeGuard([&titulos] { titulos.EnableControls(); });
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        // Passes over titles that are not marked or already have a boleto. Such a title is skipped
        // before the delete below, so its earlier inconsistencies stay: CHECK 1 with QTDE_BOLETOS
        // 2 changes nothing.
        if (campo("CHECK").AsInteger() != 1 || campo("QTDE_BOLETOS").AsInteger() != 0)
            continue;
        const double chave = campo("CHAVE").AsFloat();
        // Removes what an earlier run recorded for this title, so the reasons left afterwards come
        // from this run alone. It must precede the checks, or it would delete their results.
        TQuery limpa;
        limpa.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
        limpa.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(chave);
        limpa.ExecSQL();
        if (campo("TIPO_COBRANCA").AsString() != QLatin1String("CO")) {
            Lista.InsereInconsistencia(
                chave, QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
            continue;
        }
        if (!CampoVazio(campo("DATA_BAIXA"))) {
            Lista.InsereInconsistencia(chave, QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
            continue;
        }
        // From here a recorded refusal does not skip the title at once: falhou remembers it while
        // the account is checked too, so one title can collect both an invoice and an account
        // reason.
        bool falhou = false;
        try {
            // The abort handler stands before the general one, so a user's abort ends the run
            // instead of being written as an inconsistency.
            VerificaSituacaoNota(chave);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            Lista.InsereInconsistencia(chave, QString::fromUtf8(e.what()));
            falhou = true;
        }
        ReabreQuery(Q_Baixa, {{QStringLiteral("SEQUENCIAL"), chave}});
        if (!Q_Baixa.IsEmpty())
            throw Exception(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por "
                                           "favor utilize a opção Complementar!"));
        ReabreQuery(Q_InstrucaoValor, {{QStringLiteral("sequencial_titulo_receber"), chave}});
        if (!Q_InstrucaoValor.IsEmpty())
            throw Exception(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por "
                                           "favor utilize a opção Substituir ou Complementar!"));
        // Written so that zero and negative values both count as no account.
        if (!(campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat() > 0)) {
            // A title without account tells nothing about the others'
            // homologation: an error already found stays for the batch.
            Lista.InsereInconsistencia(chave, QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
            falhou = true;
        } else if (!VerificaHomologacaoBoleto(campo("NUMERO_CONTA").AsString(), false, contaHomologacao(),
                                              campo("ID_ESPECIE_COBRANCA").AsFloat())) {
            // Stays set for the rest of the batch, whatever the later titles give.
            vErroHomologacao = true;
            // Index 1 below is NUMERO_CONTA, the second column asked for. If the account is not
            // found, the text carries an empty number.
            const auto conta = PegaValoresRegistro(
                QStringLiteral("ZELVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME, NUMERO_CONTA"),
                QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), campo("SEQUENCIAL_CONTA_CORRENTE").Value());
            // The species is padded to five digits, so 12 appears as 00012. Account and species
            // are the only parts that vary, which lets the text serve as the key for spotting
            // repeats below.
            const QString problema =
                QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" ")
                + (conta ? (*conta)[1].AsString : QString()) + QStringLiteral(" \", espécie de cobrança ")
                + QString::number(campo("ID_ESPECIE_COBRANCA").AsInteger()).rightJustified(5, QLatin1Char('0'))
                + QStringLiteral(
                    " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
            Lista.InsereInconsistencia(chave, problema);
            // Three titles with the same account and species record three inconsistencies but add
            // one entry here.
            if (!Lista.ContasNaoHomologadas.contains(problema))
                Lista.ContasNaoHomologadas << problema;
            falhou = true;
        }
        if (falhou)
            continue;
        // Failures stay with their title: an abort skips it without a record, another exception is
        // stored as its inconsistency, and the loop continues in both cases.
        try {
            dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
            dialogo->setSequencialTitulo(chave);
            // Later titles reuse the date, justification and value option held in the list,
            // without showing the dialog again.
            if (vMostrouTelaImpressaoBoleto) {
                dialogo->SetDataBase(Lista.ImpressaoBoletoDataBase);
                dialogo->mmJustificativa->setPlainText(Lista.ImpressaoBoletoJustificativa);
                dialogo->SetValorDocumento(Lista.ImpressaoBoletoValorDocumento);
                // "V" runs the preview; any other value prints.
                if (Lista.ImprimeVisualiza != QLatin1String("V"))
                    dialogo->ExecutaImprimeFilho(dialogo->B_Imprime);
                else
                    dialogo->ExecutaVisualizaFilho(dialogo->B_Visualiza);
                dialogo->B_SairClick();
            } else {
                // Set before the dialog opens, so even if that raises, the next title takes the
                // stored answers. This loop never clears it, so a new batch that should ask again
                // has to start with it false.
                vMostrouTelaImpressaoBoleto = true;
                dialogo->HabilitaDesabilitaComponentes(Lista.BoletosNovos > 0);
                ShowModal(*dialogo);
            }
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            Lista.InsereInconsistencia(chave, QString::fromUtf8(e.what()));
        }
    }
}

// Mails the title's newest boleto, whichever row is selected in the grid. The document goes to a
// temporary file, the notice is filled from the title, and the user finishes it in the modal form.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick()
{
    if (!btnEnvia->isEnabled())
        return;
    // With no boleto it offers to issue one and stops there; sending it takes another press of the
    // button.
    if (!qryTituloReceberBoleto.Active() || qryTituloReceberBoleto.IsEmpty()) {
        if (MessageDlg(kSemBoleto, mtWarning, {mbYes, mbNo}) == mrYes)
            btnNovoBoletoClick();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    // The boleto goes to a folder of this notice's own, removed with it,
    // rather than under a name anyone on the machine could guess.
    QTemporaryDir pasta;
    // The folder lives until this method returns, which is after the notice closes, so the
    // attachment's path stays valid while the form is open.
    if (!pasta.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária do boleto: ") + pasta.errorString());
    qryTituloReceberBoleto.First();
    // Keeps only the last part of the stored name, so the file lands inside the temporary folder:
    // "/dados/2024/B15.pdf" becomes "B15.pdf". An empty name falls back to boleto.pdf below.
    const QString nome = QFileInfo(qryTituloReceberBoleto.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed())
                             .fileName();
    const QString caminho = pasta.filePath(nome.isEmpty() ? QStringLiteral("boleto.pdf") : nome);
    {
        // The inner block closes the file before its size is read and it is attached; while still
        // open, part of the content might not be on disk yet.
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly)
            || arquivo.write(qryTituloReceberBoleto.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes()) < 0)
            throw Exception(QStringLiteral("Não foi possível gravar o boleto ") + caminho + QStringLiteral(": ")
                            + arquivo.errorString());
    }
    TF_Notify notificacao(this);
    TEntidade entidade;
    entidade.idEntidade = campo("ID_ENTIDADE").AsString();
    // Two tags get special values, the file name and the due date as dd/mm/yyyy; the others take
    // the title column they name. A tag with no column is still added, with an empty text.
    for (const TagNotificacao& tag : TagsNotificacaoBoleto()) {
        QString valor;
        if (tag.variavel == QLatin1String("<LISTA_ANEXO>"))
            valor = nome;
        else if (tag.variavel == QLatin1String("<TITULO_DATA_VENCIMENTO>"))
            valor = CampoVazio(campo("DATA_VENCIMENTO")) ? QString()
                                                         : FormatDateMask(campo("DATA_VENCIMENTO").AsDateTime(),
                                                                          QStringLiteral("dd/mm/yyyy"));
        else if (!tag.coluna.isEmpty())
            valor = campo(tag.coluna.toLatin1().constData()).AsString();
        entidade.adicionarTag(tag.variavel, valor);
    }
    // Holds a pointer to the local entidade, which therefore has to outlive the notice; both last
    // until the method ends.
    const std::vector<TEntidade*> entidades{&entidade};
    notificacao.gerenciarNotificacoes(QStringLiteral("ZELVA_VEN.ENTIDADE"), entidades, true,
                                      campo("CODIGO_EMPRESA").AsFloat(), 1);
    TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    (void)notificacao.adicionarAnexo(anexo, 0);
    ReabreQuery(Q_Parametro, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    // With the parameter at 1 the notice opens with the company's standard text; otherwise subject
    // and message stay as the form has them.
    if (!Q_Parametro.IsEmpty() && Q_Parametro.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1) {
        const QVariant texto = Q_Parametro.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value();
        // Both lookups use the same key and condition, so subject and message come from the same
        // standard text. The subject is replaced, while the message is appended to what the form
        // already holds.
        const QString condicao = QStringLiteral("id_processo_notificacao = 1");
        notificacao.edtAssunto->setText(PegaValorCampo(QStringLiteral("ZELVA.AUTO_TEXTO"), QStringLiteral("ASSUNTO"),
                                                       QStringLiteral("ID_AUTO_TEXTO"), condicao, texto)
                                            .toString());
        notificacao.meMensagens->appendPlainText(PegaValorCampo(QStringLiteral("ZELVA.AUTO_TEXTO"), QStringLiteral("MENSAGEM"),
                                                                QStringLiteral("ID_AUTO_TEXTO"), condicao, texto)
                                                     .toString());
    }
    ShowModal(notificacao);
}

// Common path of the last two buttons. "S" opens the substitute boleto and any other value the
// complementary one; the letter chooses both the refusal rule and the dialog's process.
void TF_Titulo_Receber_Novo_Detalhe::abreComplementar(const QString& origem)
{
    SituacaoBoletoTitulo s;
    // Only this field is filled for the first check, so a title without boleto is refused before
    // the invoice check and the queries of situacaoBoleto run.
    s.possuiBoleto = qryTituloReceberBoleto.Active() && !qryTituloReceberBoleto.IsEmpty();
    if (const auto recusa = RecusaSemBoleto(s)) {
        mostraRecusa(*recusa);
        return;
    }
    VerificaSituacaoNota(campo("CHAVE").AsFloat());
    const SituacaoBoletoTitulo situacao = situacaoBoleto();
    if (const auto recusa =
            origem == QLatin1String("S") ? RecusaSubstituir(situacao) : RecusaComplementar(situacao)) {
        mostraRecusa(*recusa);
        return;
    }
    {
        // The block destroys the dialog before the editor is refreshed.
        TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar dialogo(this);
        if (origem == QLatin1String("S"))
            dialogo.setWindowTitle(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        // Must be set before ShowModal, since the dialog learns from it which of the two processes
        // it runs.
        dialogo.v_origem_processo = origem;
        ShowModal(dialogo);
    }
    // The row has to be in edit state before VALOR_ABERTO can be assigned. The database works out
    // the open value, which the dialog may have changed.
    editaTitulo();
    campo("VALOR_ABERTO").SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"),
                                                  QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber)"),
                                                  QStringLiteral("Sequencial_Titulo_Receber"), QString(), campo("CHAVE").Value()));
    // Runs the editor's opening routine again on the same title, also when the dialog was closed
    // without issuing anything.
    FormShow();
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick() { abreComplementar(QStringLiteral("S")); }

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick() { abreComplementar(QStringLiteral("C")); }

}  // namespace zelva
