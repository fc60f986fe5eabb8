// The instruction, species, local company and account of the collection
// instructions screen.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/Dialogs.h"
#include "receivables/InstrucaoTituloRegras.h"
#include "receivables/instrucoes/InstrucaoTituloSql.h"
#include "receivables/instrucoes/U_Instrucao_Titulo.h"

namespace zelva {
namespace {

const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");
const QString kFormato = QStringLiteral(",0.00");

void aviso(const QString& texto, int icone = MB_ICONWARNING) { MessageBox(texto, kAtencao, MB_OK | icone); }

// The search dialog takes no parameters: the two codes go in as the
// numbers they were read as.
QString candidatasNoDialogo(qint64 banco, qint64 empresa)
{
    // Every occurrence is replaced, including the start of any longer name that begins the same
    // way. With bank 12 and company 3, the text carries 12 and 3 where the placeholders stood.
    // Both arguments are integers, so only digits and a sign can enter the SQL.
    return SqlContasCorrentesCandidatas()
        .replace(QStringLiteral(":codigo_banco"), QString::number(banco))
        .replace(QStringLiteral(":codigo_empresa"), QString::number(empresa));
}

// Blank text, or text that is not a number with a decimal point, counts as 0: "12" gives 12, while
// "abc" and "1,5" give 0. Callers use this to treat 0 as nothing entered.
double numero(const QLineEdit& edit)
{
    bool ok = false;
    const double valor = edit.text().trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

}  // namespace

// Lists only the instructions the permission function grants the user. The chosen code then goes
// through Edit_InstrucaoExit, so it gets the same checks as a typed one.
void TF_Instrucao_Titulo::b_instrucaoClick()
{
    QString sql = QStringLiteral(
        "SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
        "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA\n"
        " WHERE ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1");
    const TField& limite = Q_Parametro.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    // The upper limit is added only when the parameter row exists and holds a value: a limit of
    // 500 lists codes up to 500, and a null one leaves the list without a ceiling.
    if (Q_Parametro.Active() && !Q_Parametro.IsEmpty() && !limite.IsNull())
        sql += QStringLiteral("\n   AND CODIGO_INSTRUCAO_COBRANCA <= ") + QString::number(limite.AsLargeInt());
    const QVariant escolhida = PesquisaGlobal2Aberta().Open(sql, 2, 1, 1, pgWordSearch);
    // A null result means nothing was picked, so the code already in the edit stays.
    if (escolhida.isNull())
        return;
    Edit_Instrucao->setText(escolhida.toString());
    Edit_InstrucaoExit();
}

// Uses a query of its own, so the form's shared queries keep their state. Existence is tested
// before permission, and the description label changes only when both tests pass.
std::optional<TF_Instrucao_Titulo::Instrucao> TF_Instrucao_Titulo::leInstrucao(bool focaSeInvalida)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, GERA_REMESSA, TIPO_COMPLEMENTO, COMPLEMENTO,"));
    q.SQL.Add(QStringLiteral("       ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo"));
    q.ParamByName(QStringLiteral("codigo")).SetAsString(Edit_Instrucao->text().trimmed());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Instrução cobrança inválida !"), mtError, {mbOK});
        // The caller decides whether an unknown code pulls the focus back; a refusal for lack of
        // permission further down leaves the focus alone in either case.
        if (focaSeInvalida)
            Edit_Instrucao->setFocus();
        return std::nullopt;
    }
    const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    if (q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0) {
        MessageDlg(TextoSemPermissaoInstrucao(PegaUsuario(), descricao), mtInformation, {mbOK});
        return std::nullopt;
    }
    Lb_Instrucao->setText(descricao);
    return Instrucao{q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger(),
                     q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString(),
                     q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString()};
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit()
{
    // Reset first, so that a blank, unknown or forbidden code leaves this text instead of the
    // previous instruction's description.
    Lb_Instrucao->setText(kNenhum);
    if (Edit_Instrucao->text().trimmed().isEmpty())
        return;
    const std::optional<Instrucao> instrucao = leInstrucao(true);
    if (!instrucao)
        return;
    // "I" in CAMPO_MODIFICACAO marks an instruction that changes the collection species; only then
    // can the species be entered.
    const bool alteraEspecie = instrucao->campoModificacao == QLatin1String("I");
    Edit_Especie->setEnabled(alteraEspecie);
    b_especie->setEnabled(alteraEspecie);
    if (alteraEspecie) {
        Edit_Especie->setFocus();
    } else {
        // The species, company and account belong to a species change, so they are emptied
        // together with their descriptions; otherwise values from an earlier choice would stay on
        // screen beside an instruction that does not use them.
        for (QLineEdit* e : {EdtEmpresaLocal, EdtContaCorrente, Edit_Especie})
            e->clear();
        pnlContaCorrente->hide();
        for (QLabel* l : {lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia, Lb_Especie})
            l->clear();
        if (ComboBox1->isEnabled())
            ComboBox1->setFocus();
    }
    // Must follow the clearing above: the species then reads as 0 and the panel is hidden. For a
    // species change, it shows the rates of whatever species is already typed.
    MostraMoraMultaEspecie(VerificaInstrucaoAlteraEspecie(), numero(*Edit_Especie));
}

// Looks the code up in the table again instead of relying on an earlier answer, so it also holds
// after the edit was filled by code. Testing for a positive code first spares the lookup when the
// edit is blank or not numeric.
bool TF_Instrucao_Titulo::VerificaInstrucaoAlteraEspecie()
{
    const double codigo = numero(*Edit_Instrucao);
    return codigo > 0
           && PegaValorCampo(QStringLiteral("ZELVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("CAMPO_MODIFICACAO"),
                             QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), Edit_Instrucao->text().trimmed())
                      .toString()
                  == QLatin1String("I");
}

void TF_Instrucao_Titulo::b_especieClick()
{
    const QVariant escolhida = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.ESPECIE_COBRANCA"), 1, 2,
        1, pgWordSearch);
    if (escolhida.isNull())
        return;
    Edit_Especie->setText(escolhida.toString());
    Edit_EspecieExit();
}

// A blank species only gives the warning and leaves the panels as they are. Otherwise the species
// decides whether the account panel is shown and, in return mode, which instruction applies.
void TF_Instrucao_Titulo::Edit_EspecieExit()
{
    if (Edit_Especie->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), mtWarning, {mbOK});
        return;
    }
    MostraMoraMultaEspecie(VerificaInstrucaoAlteraEspecie(), numero(*Edit_Especie));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT DESCRICAO, TIPO FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :especie"));
    q.ParamByName(QStringLiteral("especie")).SetAsFloat(numero(*Edit_Especie));
    q.Open();
    pnlContaCorrente->hide();
    // Only a species of type "CO" brings up the account panel.
    pnlContaCorrente->setVisible(q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO"));
    Lb_Especie->setText(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    if (devolucao != 1)
        return;
    // In return mode the choice runs the other way: the species determines the instruction. When
    // none is found for it, the current instruction stays. The label is filled here because
    // setting the edit's text does not run its exit handler.
    if (const std::optional<InstrucaoEscolhida> escolhida = Confirmacao.InstrucaoDaEspecie(Edit_Especie->text().trimmed())) {
        Edit_Instrucao->setText(escolhida->codigo.toString());
        Lb_Instrucao->setText(escolhida->descricao);
    }
}

// Hides the panel and blanks both figures when the instruction does not change the species or no
// positive species is given, so that figures of an earlier species cannot linger.
void TF_Instrucao_Titulo::MostraMoraMultaEspecie(bool mostra, double especie)
{
    if (!mostra || especie <= 0) {
        pnlMoraMulta->hide();
        lblMoraDiariaValor->clear();
        lblMultaValor->clear();
        return;
    }
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT PERCENTUAL_MORA_DIARIA, MULTA FROM ZELVA_FIN.ESPECIE_COBRANCA"));
    q.SQL.Add(QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :especie"));
    q.ParamByName(QStringLiteral("especie")).SetAsFloat(especie);
    q.Open();
    // A species that is not in the table still shows the panel, with both figures at zero.
    const bool existe = !q.IsEmpty();
    lblMoraDiariaValor->setText(
        existe ? FormatNumberMask(q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsFloat(), kFormato) : QStringLiteral("0,00"));
    lblMultaValor->setText(existe ? FormatNumberMask(q.FieldByName(QStringLiteral("MULTA")).AsCurrency(), kFormato)
                                  : QStringLiteral("0,00"));
    pnlMoraMulta->show();
}

void TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick() { ValidaEmpresaLocal(true); }

void TF_Instrucao_Titulo::EdtEmpresaLocalExit() { ValidaEmpresaLocal(false); }

// Only the companies the user may work in are offered or taken, as the
// company combo offers them.
void TF_Instrucao_Titulo::ValidaEmpresaLocal(bool pesquisa)
{
    // When the button is disabled or the search is cancelled, the code already in the edit is
    // validated instead.
    if (pesquisa && b_pesquisaEmpresaLocal->isEnabled()) {
        const QVariant escolhida = PesquisaGlobal2Aberta().Open(SqlEmpresasLocais(), 1, 2, 1, pgWordSearch);
        if (!escolhida.isNull())
            EdtEmpresaLocal->setText(escolhida.toString());
    }
    const QString codigo = EdtEmpresaLocal->text().trimmed();
    // A blank company is accepted silently here; PesquisaContaCorrente is the one that demands it.
    if (codigo.isEmpty())
        return;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo AND ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));
    q.ParamByName(QStringLiteral("codigo")).SetAsFloat(numero(*EdtEmpresaLocal));
    q.Open();
    // An unknown company and one the user has no permission for both yield no row, so they share
    // this message.
    if (q.IsEmpty()) {
        aviso(QStringLiteral("Empresa Local não cadastrada!"));
        lblDescricaoEmpresaLocal->clear();
        EdtEmpresaLocal->setFocus();
        return;
    }
    lblDescricaoEmpresaLocal->setText(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    // A valid company runs the title search again, also when the user merely leaves the field
    // without changing it.
    B_PesquisaClick();
}

void TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick() { PesquisaContaCorrente(true); }

void TF_Instrucao_Titulo::EdtContaCorrenteExit() { PesquisaContaCorrente(false); }

// Finds the account for the species' bank and the local company, either through the search dialog
// or from the typed number. The checks run in this order because the candidates query needs both
// the bank and the company. True means an account is loaded and its descriptions are shown;
// callers that ignore the result rely on the messages.
bool TF_Instrucao_Titulo::PesquisaContaCorrente(bool pesquisa)
{
    if (Edit_Especie->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe a Epécie de Cobrança!"));
        Edit_Especie->setFocus();
        return false;
    }
    TQuery especie(QStringLiteral("Data_Base"));
    especie.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :especie"));
    especie.ParamByName(QStringLiteral("especie")).SetAsFloat(numero(*Edit_Especie));
    especie.Open();
    if (especie.IsEmpty()) {
        aviso(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    if (especie.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull()) {
        aviso(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    if (EdtEmpresaLocal->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe a Empresa Local!"), MB_ICONINFORMATION);
        return false;
    }
    const qint64 banco = especie.FieldByName(QStringLiteral("CODIGO_BANCO")).AsLargeInt();
    TQuery candidatas(QStringLiteral("Data_Base"));
    candidatas.SQL.SetText(SqlContasCorrentesCandidatas());
    // Zero stands for no particular account; the loop below then filters by number alone.
    double chave = 0;
    const QString noDialogo = candidatasNoDialogo(banco, qint64(numero(*EdtEmpresaLocal)));
    if (pesquisa && b_pesquisaContaCorrente->isEnabled())
        chave = PesquisaGlobal2Aberta().Open(noDialogo, 7, 1, 1, pgWordSearch).toDouble();
    // The number is required only when it was to be typed; a search starts without one.
    if (EdtContaCorrente->text().trimmed().isEmpty() && !pesquisa) {
        aviso(QStringLiteral("Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de "
                             "Espécie de Cobrança."));
        EdtContaCorrente->setFocus();
        return false;
    }
    candidatas.ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(banco);
    candidatas.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(numero(*EdtEmpresaLocal));
    candidatas.Open();
    std::vector<double> chaves;
    for (; !candidatas.Eof(); candidatas.Next()) {
        // Numbers are compared by value, so a typed "00123" matches "123". In a search the typed
        // number is ignored and the chosen key decides.
        const bool numeroConfere =
            pesquisa || candidatas.FieldByName(QStringLiteral("Número")).AsString().toDouble() == numero(*EdtContaCorrente);
        const double estaChave = candidatas.FieldByName(QStringLiteral("Chave")).AsFloat();
        // If keys 11 and 12 both carry number 500, typing 500 keeps both, while choosing 12 in the
        // dialog keeps only 12.
        if (numeroConfere && (chave == 0 || estaChave == chave))
            chaves.push_back(estaChave);
    }
    if (chaves.empty()) {
        for (QLabel* l : {lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia})
            l->clear();
        aviso(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
        EdtContaCorrente->setFocus();
        return false;
    }
    // A single match is taken without asking; with several, the number alone does not identify the
    // account and the user picks one from the dialog.
    if (chaves.size() == 1) {
        chave = chaves.front();
    } else {
        chave = PesquisaGlobal2Aberta().Open(noDialogo, 7, 1, 1, pgWordSearch).toDouble();
    }
    contaCorrenteSelecionada.carregaDados(chave);
    // A dialog closed without a choice gives key 0. This exit shows no message and comes before
    // the labels and the edit are changed.
    if (chave <= 0 || contaCorrenteSelecionada.getSequencialContaCorrente() <= 0)
        return false;
    const TContaCorrente& c = contaCorrenteSelecionada;
    lblDescricaoContaCorrente->setText(c.descricaoConta);
    // The cast to an integer keeps large codes readable: printed as a double, 1234567 would come
    // out as 1.23457e+06. The account number below is cast for the same reason.
    lblDescricaoBanco->setText(QString::number(qint64(c.codigoBanco)) + QStringLiteral(" - ") + c.nomeBanco);
    lblDescricaoAgencia->setText(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
    // Rewrites the edit from the loaded account, so a search fills it in and a typed "00123"
    // becomes "123".
    EdtContaCorrente->setText(QString::number(qint64(c.numeroConta)));
    return true;
}

}  // namespace zelva
