/*
 * Builds and drives two dialogs: one proposes a title to be generated from the current row of the
 * open title list, the other shows the generated title. FormShow copies the source row into the
 * fields, B_GravarClick hands them to a database procedure or undoes its result, and
 * b_imprimeClick picks the way to print. AbreTituloGerado ties these steps together: it reopens
 * Q_TituloReceberGerado from the source title's key, and saving, undoing, details and printing go
 * by what that query finds. The list must therefore be open before FormShow runs. Demonstration
 * classes at the end prepare such data for the registered screens.
 */
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <cmath>
#include <memory>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/FiscalRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/boletos/BoletoTituloRegras.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

namespace zelva {
namespace {

// These captions are also the dialog's state: B_GravarClick compares the button's text with
// kGravar to choose between generating and undoing, and mostraGravado swaps them. A caption set
// anywhere else to other text would send the next click down the undo path.
const QString kGravar = QStringLiteral("&Gravar");
const QString kDesfazer = QStringLiteral("&Desfazer");

// The parent given here owns the field, so nothing deletes it by hand; the object name lets it be
// found by name.
QLineEdit* campoTexto(QWidget* parent, const char* nome)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QLabel* texto(QWidget* parent, const char* nome)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QString valorTela(Currency valor) { return FormatNumberMask(valor, QStringLiteral("###,###,##0.00")); }

}  // namespace

// Creates the widgets and loads the SQL texts, but opens no query: the source title is first read
// in FormShow. DS_TituloReceberGerado takes the address of Q_TituloReceberGerado, which the class
// declares before it and so is already constructed.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget* parent)
    : TF_Consult_Form5(parent),
      txtCliente(texto(this, "txtCliente")),
      edtTitulo(campoTexto(this, "edtTitulo")),
      edtContaContabil(campoTexto(this, "edtContaContabil")),
      txtDescricaoContaContabil(texto(this, "txtDescricaoContaContabil")),
      edtEspecieCobranca(campoTexto(this, "edtEspecieCobranca")),
      txtDescricaoEspecieCobranca(texto(this, "txtDescricaoEspecieCobranca")),
      edtBanco(campoTexto(this, "edtBanco")),
      txtDescricaoBanco(texto(this, "txtDescricaoBanco")),
      edtContaCorrente(campoTexto(this, "edtContaCorrente")),
      txtDescricaoContaCorrente(texto(this, "txtDescricaoContaCorrente")),
      edtDataVencimento(campoTexto(this, "edtDataVencimento")),
      txtValor(texto(this, "txtValor")),
      rbAberto(new QRadioButton(QStringLiteral("Aberto"), this)),
      rbAtualizado(new QRadioButton(QStringLiteral("Atualizado"), this)),
      B_Gravar(criaBotao(ToolBar1, "B_Gravar", kGravar, QStringLiteral("Gravar boleto complementar"), QSize(65, 26),
                         b_detalhe)),
      btnContaContabil(new LookupButton(this, "btnContaContabil")),
      btnEspecieCobranca(new LookupButton(this, "btnEspecieCobranca")),
      btnBanco(new LookupButton(this, "btnBanco")),
      btnContaCorrente(new LookupButton(this, "btnContaCorrente")),
      DS_TituloReceberGerado(&Q_TituloReceberGerado)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    setWindowTitle(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    setDesignSize(QSize(560, 330));
    mostraBotao(B_Localiza, false);
    mostraBotao(b_grafico, false);
    // With a mask, text() still returns the two slashes when nothing was typed. An unfilled date
    // must therefore be caught by parsing, as B_GravarClick does, and not by testing for an empty
    // string.
    edtDataVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    // setChecked emits no clicked signal, so this does not fill txtValor; FormShow calls
    // cxRadioGroupValorClick for that.
    rbAtualizado->setChecked(true);
    auto* campos = new QGridLayout;
    int linha = 0;
    // Adds one grid row: caption in column 0, field in column 1, optional description in column 2.
    // It captures linha by reference and advances it, so the order of the calls below is the order
    // on screen.
    const auto adiciona = [&](const char* rotulo, QWidget* campo, QWidget* descricao = nullptr, QToolButton* busca = nullptr) {
        campos->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        // A field with a search button shares column 1 with it through an inner row; the stretch
        // of 1 lets the field take the width and leaves the button at its own size.
        if (busca) {
            auto* comBusca = new QHBoxLayout;
            comBusca->addWidget(campo, 1);
            comBusca->addWidget(busca);
            campos->addLayout(comBusca, linha, 1);
        } else {
            campos->addWidget(campo, linha, 1);
        }
        if (descricao)
            campos->addWidget(descricao, linha, 2);
        ++linha;
    };
    adiciona("Cliente", txtCliente);
    adiciona("Título", edtTitulo);
    adiciona("Conta Contábil", edtContaContabil, txtDescricaoContaContabil, btnContaContabil);
    adiciona("Espécie Cobrança", edtEspecieCobranca, txtDescricaoEspecieCobranca, btnEspecieCobranca);
    adiciona("Banco", edtBanco, txtDescricaoBanco, btnBanco);
    adiciona("Conta Corrente", edtContaCorrente, txtDescricaoContaCorrente, btnContaCorrente);
    adiciona("Data Vencimento", edtDataVencimento);
    adiciona("Valor", txtValor);
    auto* valores = new QHBoxLayout;
    valores->addWidget(rbAberto);
    valores->addWidget(rbAtualizado);
    // The eight calls above used rows 0 to 7, so linha is 8 here and the two options land under
    // the value they switch. Both have the dialog as parent, which makes them exclusive without a
    // button group.
    campos->addLayout(valores, linha, 1);
    // Spare width goes to the descriptions, whose length varies with the data.
    campos->setColumnStretch(2, 1);
    // The fields join the base form's layout only if it is a vertical box; with another kind the
    // cast gives null and the grid is not added.
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout()))
        principal->addLayout(campos, 1);

    // Answers whether a proposed number is taken. The number is matched within one company,
    // customer and title species, so the same number under another customer does not count.
    Q_LocalizaTitulo.SQL.SetText(QStringLiteral(
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.TITULO_RECEBER\n"
        " WHERE NUMERO_TITULO LIKE :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND CODIGO_CLIENTE = :CODIGO_CLIENTE AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO"));
    // Goes from the source title to the one made from it: the inner query finds the conversions
    // where :sequencial_titulo_receber is the origin, the outer one the destination titles of
    // those conversions. With the demonstration data, 8205 as parameter leads to 8207. The left
    // joins keep the title in the result when it lacks, say, a representative or a correspondent
    // bank. The aliases are the column names the details dialog binds to, so renaming one here
    // means renaming it there.
    Q_TituloReceberGerado.SQL.SetText(QStringLiteral(
        "SELECT T.*, CC.NUMERO_CONTA,\n"
        "       LOC.CODIGO_EMPRESA || ' - ' || LOC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
        "       EM.CODIGO_EMPRESA || ' - ' || EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
        "       E.CODIGO_ESPECIE || ' - ' || E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
        "       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       CE.CODIGO_CLIENTE || ' - ' || CE.RAZAO_SOCIAL EMITENTE,\n"
        "       R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"
        "       EMP.CODIGO_EMPENHO || ' - ' || EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
        "       OC.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
        "       EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO,\n"
        "       CC.NUMERO_CONTA || ' - ' || CC.NOME NOME_CONTA_CORRENTE,\n"
        "       BC.CODIGO_BANCO || ' - ' || BC.NOME NOME_BANCO_CORRESPONDENTE,\n"
        "       CCR.NUMERO_CONTA || ' - ' || CCR.NOME NOME_CONTA_CORRES,\n"
        "       I.CODIGO_INDICE || ' - ' || I.DESCRICAO DESCRICAO_INDICE,\n"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO,\n"
        "       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
        "  LEFT JOIN ZELVA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
        "  LEFT JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZELVA_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE\n"
        "  LEFT JOIN ZELVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
        "  LEFT JOIN ZELVA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
        "  LEFT JOIN ZELVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN ZELVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        "  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
        "  LEFT JOIN ZELVA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE\n"
        "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
        "  LEFT JOIN ZELVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN\n"
        "       (SELECT D.SEQUENCIAL_TITULO_DESTINO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER D\n"
        "         WHERE D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL\n"
        "           AND D.SEQUENCIAL_CONVERSAO IN (SELECT O.SEQUENCIAL_CONVERSAO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER O\n"
        "                                           WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber))"));
    // The amounts show two decimals, while the daily interest below gets four: a charge of 0.0333
    // a day would otherwise read as 0.03.
    for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
        Q_TituloReceberGerado.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_TituloReceberGerado.SetDisplayFormat(QStringLiteral("MORA_DIARIA"), QStringLiteral(",0.0000"));
    // One row is enough to say that the title has a boleto. Undoing is refused on it, and printing
    // uses it to tell a reprint from a first issue.
    Q_VerificaBoleto.SQL.SetText(QStringLiteral(
        "SELECT ID_TITULO_RECEBER_BOLETO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));

    // Only the texts are set here; imprimePlugBoleto fills the parameters and opens these three
    // queries in turn, and fechaQueriesPlugBoleto closes them.
    Q_ParametrosPlugBoleto.SQL.SetText(SqlParametrosPlugBoleto(true));
    Q_Obs_Banco.SQL.SetText(SqlObsBancoPlugBoleto());
    Q_SolicitaPlugBoleto.SQL.SetText(SqlSolicitaPlugBoleto());
    // The rules that run on entering or leaving these four fields hang on this event filter. A
    // field missing from the list would keep its search button but skip its validation in
    // eventFilter.
    for (const auto& [campo, busca] : {std::pair{edtContaContabil, btnContaContabil}, std::pair{edtEspecieCobranca, btnEspecieCobranca},
                                       std::pair{edtBanco, btnBanco}, std::pair{edtContaCorrente, btnContaCorrente}}) {
        campo->installEventFilter(this);
        AtalhoPesquisa(campo, busca);
    }
    ConnectHandler(btnContaContabil, &QToolButton::clicked, this, [this] { btnContaContabilClick(); });
    ConnectHandler(btnEspecieCobranca, &QToolButton::clicked, this, [this] { btnEspecieCobrancaClick(); });
    ConnectHandler(btnBanco, &QToolButton::clicked, this, [this] { btnBancoClick(); });
    ConnectHandler(btnContaCorrente, &QToolButton::clicked, this, [this] { btnContaCorrenteClick(); });
    ConnectHandler(B_Gravar, &QToolButton::clicked, this, [this] { B_GravarClick(); });
    ConnectHandler(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    ConnectHandler(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
    // Both options share one handler, which looks only at rbAtualizado to know which of the two is
    // chosen.
    ConnectHandler(rbAberto, &QRadioButton::clicked, this, [this] { cxRadioGroupValorClick(); });
    ConnectHandler(rbAtualizado, &QRadioButton::clicked, this, [this] { cxRadioGroupValorClick(); });
}

// Gives the live field of the list's current row, not a copy taken when the dialog opened. Each
// call reads whatever row the list stands on at that moment, so the list must stay on the source
// title while this dialog is in use.
TField& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::origem(const char* coluna) const
{
    // The list is reached through a global pointer that may be null. The exception gives the user
    // a readable message instead of a null dereference.
    if (!F_Titulo_Receber_Novo)
        throw Exception(QStringLiteral("A lista de títulos a receber não está aberta."));
    return F_Titulo_Receber_Novo->Q_Titulo_Receber.FieldByName(QString::fromLatin1(coluna));
}

// Fills the proposal from the source title. The bank and account are settled first, then the
// value, the due date and the number, and the buttons are set last, so an exception on the way
// leaves the dialog before mostraGravado has enabled saving.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Keeps the statement as first loaded, so imprimePlugBoleto can start from this text on each
    // print.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
    // A null code gives an empty label; without the test a title with no customer would show a
    // lone " - ".
    const auto codigoNome = [](const TField& codigo, const TField& nome) {
        return codigo.IsNull() ? QString() : codigo.AsString() + QStringLiteral(" - ") + nome.AsString();
    };
    txtCliente->setText(codigoNome(origem("CODIGO_CLIENTE"), origem("RAZAO_SOCIAL_CLIENTE")));
    edtContaContabil->setText(origem("CODIGO_EMPENHO").AsString());
    txtDescricaoContaContabil->setText(origem("DESCRICAO_EMPENHO").AsString());
    edtEspecieCobranca->setText(origem("ID_ESPECIE_COBRANCA").AsString());
    txtDescricaoEspecieCobranca->setText(origem("DESCRICAO_ESPECIE_COBRANCA").AsString());
    // True when the source title has no correspondent bank. The bank, account number and account
    // key below are then taken from the title's own columns, otherwise all three from the
    // correspondent ones; mixing the two sides would pair a bank with an account that is not its
    // own.
    const bool correspondente = origem("BANCO_CORRESPONDENTE").IsNull();
    edtBanco->setText(origem(correspondente ? "CODIGO_BANCO" : "BANCO_CORRESPONDENTE").AsString());
    edtContaCorrente->setText(origem(correspondente ? "NUMERO_CONTA" : "NUMERO_CONTA_CORRES").AsString());
    // The key is kept beside the visible number because it is what B_GravarClick sends to the
    // database; handlers that change the account number have to keep both in step.
    v_sequencial_conta_corrente = origem(correspondente ? "SEQUENCIAL_CONTA_CORRENTE" : "SEQ_CONTA_CORRESPONDENTE").AsFloat();
    txtDescricaoBanco->setText(origem("NOME_BANCO").AsString());
    txtDescricaoContaCorrente->setText(origem("NOME_CONTA_CORRENTE").AsString());
    cxRadioGroupValorClick();
    // A TDateTime counts days, with the time as the fraction, so floor leaves the bare date and a
    // title due today does not look overdue because of the hour. Today comes from the server, not
    // from the workstation clock.
    const TDateTime hoje = std::floor(PegaDataServidor());
    const TDateTime vencimento = origem("DATA_VENCIMENTO").AsDateTime();
    // Proposes no date in the past. Due on the 10th with today the 15th, the field gets the 15th;
    // due on the 20th, it keeps the 20th. On equal days the due date stays.
    edtDataVencimento->setText(FormatDateMask(hoje > std::floor(vencimento) ? hoje : vencimento, QStringLiteral("dd/mm/yyyy")));
    v_numero_titulo = GeraNumeroTituloComplementar(origem("CHAVE").AsFloat());
    edtTitulo->setText(v_numero_titulo);
    // Opens ready to generate, with details and print disabled until a save succeeds.
    mostraGravado(false);
}

// The single place that switches the dialog between its two states, so the caption and the
// availability of details and print cannot disagree. Call it with true only after the generated
// title was found in the database.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::mostraGravado(bool gravado)
{
    B_Gravar->setText(gravado ? kDesfazer : kGravar);
    b_detalhe->setEnabled(gravado);
    b_imprime->setEnabled(gravado);
    B_Gravar->setEnabled(true);
}

// Changes just the amount shown. The amount itself is not sent on saving: B_GravarClick passes a
// code for the chosen option and the database procedure gets no figure from here.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick()
{
    txtValor->setText(valorTela(origem(rbAtualizado->isChecked() ? "VALOR_ATUALIZADO" : "VALOR_ABERTO").AsCurrency()));
}

// Supplies the shared number search with its three database-dependent steps: splitting an existing
// number, formatting a candidate and looking a candidate up. The parameter is the key of the
// source title, not its number.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GeraNumeroTituloComplementar(double sequencial)
{
    const QVariant empresa = origem("CODIGO_EMPRESA").Value();
    // Read once, before the search, and used to split each number. The lambda below holds it by
    // reference, so procura must not outlive this method.
    const QString separador = PegaValorCampo(QStringLiteral("ZELVA_FIN.PARAMETROS"), QStringLiteral("SEPARADOR_SUFIXO_PARCELA"),
                                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                  .toString();
    ProcuraNumeroComplementar procura;
    procura.partes = [&separador](double titulo) {
        return SeparaNumeroTitulo(PegaValorCampo(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO"),
                                                 QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), QVariant(titulo))
                                      .toString(),
                                  separador);
    };
    // Builds a candidate from the prefix and an installment count; the two empty strings leave the
    // parts between them out. The company is captured by value and passed on as a number.
    procura.formata = [empresa](const QString& prefixo, qint64 parcela) {
        return FormataNumeroTituloReceber(prefixo, QString(), QString(), double(parcela), empresa.toDouble());
    };
    // Returns the key of the title that already holds the number, or 0 when the number is free.
    // The query is closed first because it is run again for each candidate with a new parameter.
    procura.localiza = [this](const QString& numero) {
        Q_LocalizaTitulo.Close();
        Q_LocalizaTitulo.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(numero);
        Q_LocalizaTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(origem("CODIGO_EMPRESA").Value());
        Q_LocalizaTitulo.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(origem("CODIGO_CLIENTE").Value());
        Q_LocalizaTitulo.ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            .SetValue(origem("SEQUENCIAL_ESPECIE_TITULO").Value());
        Q_LocalizaTitulo.Open();
        return Q_LocalizaTitulo.IsEmpty() ? 0.0 : Q_LocalizaTitulo.Fields(0).AsFloat();
    };
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return zelva::GeraNumeroTituloComplementar(sequencial, procura);
}

// Looks up the title generated from the list's current row and returns its key, 0 when there is
// none. It reopens the query on each call, so the answer reflects the database and not an earlier
// click.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::novoTitulo() { return AbreTituloGerado(origem("CHAVE").Value()); }

// Takes the key of the source title and returns that of the generated one. It also leaves
// Q_TituloReceberGerado open on the result, which the details dialog and the first print read from
// directly. If several titles came from the source, the key returned is that of the first row.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AbreTituloGerado(const QVariant& titulo)
{
    ReabreQuery(Q_TituloReceberGerado, {{QStringLiteral("sequencial_titulo_receber"), titulo}});
    return Q_TituloReceberGerado.IsEmpty() ? 0 : Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
}

// Does two opposite jobs, told apart by the button's caption. Generating validates the bank, the
// account and the date before it calls the database; undoing asks for confirmation and checks for
// a boleto first. In both, the dialog changes state only after novoTitulo has confirmed the
// result.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick()
{
    TDatabase& base = Q_TituloReceberGerado.Database();
    if (B_Gravar->text() == kGravar) {
        // Asks the bank table for the very code that was typed: a null answer means there is no
        // such bank. This repeats the check made on leaving the field, since the click can come
        // with a text that never passed it.
        if (PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"),
                           QString(), edtBanco->text().trimmed())
                .isNull()) {
            MessageDlg(QStringLiteral("Banco inválido! Verifique!"), mtWarning, {mbOK});
            edtBanco->setFocus();
            // Abort raises EAbort, so nothing below runs and the user sees no second message after
            // the warning.
            Abort();
        }
        // The account is tied to the bank through its agency, so an existing number that belongs
        // to another bank is refused as well. The result serves only as this test.
        const QVariant conta = PegaValorConsulta(
            QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A\n"
                           " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO\n"
                           "   AND C.NUMERO_CONTA = :CONTA"),
            {{QStringLiteral("BANCO"), edtBanco->text().trimmed()}, {QStringLiteral("CONTA"), edtContaCorrente->text().trimmed()}});
        if (conta.isNull()) {
            MessageDlg(QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"), mtWarning, {mbOK});
            edtContaCorrente->setFocus();
            Abort();
        }
        TQuery bloco(base);
        // The conversion and its COMMIT travel in one block: if the procedure raises an error, the
        // COMMIT is not reached. Once ExecSQL returns, the new title is permanent and only the
        // undo path can take it back.
        bloco.SQL.SetText(QStringLiteral(
            "BEGIN\n"
            "  zelva_fin.pkg_titulo_receber.gera_titulo_complementar(:p_sequencial_titulo_receber, :p_numero_titulo,\n"
            "    :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente, :p_data_vencimento,\n"
            "    :p_origem_processo, :p_tipo_valor);\n"
            "  COMMIT;\n"
            "END;"));
        bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(origem("CHAVE").Value());
        bloco.ParamByName(QStringLiteral("p_numero_titulo")).SetAsString(edtTitulo->text());
        bloco.ParamByName(QStringLiteral("p_conta_contabil")).SetAsString(edtContaContabil->text().trimmed());
        bloco.ParamByName(QStringLiteral("p_especie_cobranca")).SetAsString(edtEspecieCobranca->text().trimmed());
        bloco.ParamByName(QStringLiteral("p_banco")).SetAsString(edtBanco->text().trimmed());
        // The account goes as the key kept by the search and exit handlers, not as the number in
        // the field.
        bloco.ParamByName(QStringLiteral("p_conta_corrente")).SetAsFloat(v_sequencial_conta_corrente);
        // The mask forces digits, not a real date: 99/99/9999 satisfies it. The test stands before
        // ExecSQL, so a bad date stops the save with nothing sent.
        const std::optional<TDateTime> vencimento = DateTimeFromText(edtDataVencimento->text());
        if (!vencimento) {
            MessageDlg(QStringLiteral("Data de vencimento inválida! Verifique!"), mtWarning, {mbOK});
            edtDataVencimento->setFocus();
            Abort();
        }
        bloco.ParamByName(QStringLiteral("p_data_vencimento")).SetAsDateTime(*vencimento);
        bloco.ParamByName(QStringLiteral("p_origem_processo")).SetAsString(v_origem_processo);
        // The procedure receives which value to use as a code: "VT" for the updated one, "VA" for
        // the open one. These must match what the package expects.
        bloco.ParamByName(QStringLiteral("p_tipo_valor"))
            .SetAsString(rbAtualizado->isChecked() ? QStringLiteral("VT") : QStringLiteral("VA"));
        bloco.ExecSQL();
        // Success is judged by finding the new title, not by the absence of an error. If none is
        // found, no message appears and the button still offers to save.
        if (const double novo = novoTitulo(); novo > 0) {
            // The 'f' format with no decimals prints the key as a whole number; the default format
            // would show 1234567 as 1.23457e+06.
            MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(novo, 'f', 0),
                       mtInformation, {mbOK});
            mostraGravado(true);
        }
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Looks the new title up again, so the check is made on the key that is in the database now.
    ReabreQuery(Q_VerificaBoleto, {{QStringLiteral("sequencial_titulo_receber"), novoTitulo()}});
    // Once a boleto is recorded for the new title the conversion stays, since removing the title
    // would leave a printed charge with nothing behind it.
    if (!Q_VerificaBoleto.IsEmpty()) {
        MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), mtError, {mbOK});
        return;
    }
    TQuery bloco(base);
    bloco.SQL.SetText(QStringLiteral("BEGIN\n"
                                     "  zelva_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber);\n"
                                     "  COMMIT;\n"
                                     "END;"));
    // Like the generating call, this one takes the source title's key; the procedure is not given
    // the key of the title to be removed.
    bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(origem("CHAVE").Value());
    bloco.ExecSQL();
    // The dialog returns to its first state only when no generated title is found any more;
    // otherwise it keeps offering to undo.
    if (novoTitulo() == 0) {
        MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), mtInformation, {mbOK});
        mostraGravado(false);
    }
}

// Reopens the generated title before showing it, because the details dialog only binds to the
// shared data source and opens no query itself. ShowModal runs the dialog while it is still in
// scope on the stack.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick()
{
    (void)novoTitulo();
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza visualiza(DS_TituloReceberGerado, this);
    ShowModal(visualiza);
}

// Chooses among three ways to print. A recorded boleto on a "PM" or "PA" account goes through
// PlugBoleto, another recorded boleto is reopened as stored, and a title with none yet goes to the
// issuing dialog. Without a generated title it does nothing.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick()
{
    const double novo = novoTitulo();
    if (novo <= 0)
        return;
    ReabreQuery(Q_VerificaBoleto, {{QStringLiteral("sequencial_titulo_receber"), novo}});
    // Read from the new title's own account, which may differ from that of the source title
    // because the user can change it here.
    const QString remessa = TipoParametrizacao(novo);
    if (!Q_VerificaBoleto.IsEmpty() && (remessa == QLatin1String("PM") || remessa == QLatin1String("PA"))) {
        imprimePlugBoleto(novo);
        return;
    }
    if (!Q_VerificaBoleto.IsEmpty()) {
        // The boleto recorded for the new title, opened as it was kept.
        boletos::TF_eDocImpressaoBoleto geracao(this);
        geracao.Empresa = origem("CODIGO_EMPRESA").AsFloat();
        (void)geracao.ImprimeBoletoGerado(novo, true);
        return;
    }
    // No boleto is recorded yet, so the user chooses how to issue it. The dialog is shown only if
    // the account check below passes.
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo(this);
    TField& correspondente = Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    // The correspondent account takes precedence when the new title has one; otherwise the title's
    // own account is checked.
    const double conta = correspondente.IsNull()
                             ? Q_TituloReceberGerado.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat()
                             : correspondente.AsFloat();
    if (!VerificaHomologacaoBoleto(Q_TituloReceberGerado.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), true, conta,
                                   Q_TituloReceberGerado.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
        return;
    dialogo.setSequencialTitulo(novo);
    // A missing company row gives a null value, which converts to 0 and leaves the option off;
    // only 1 turns it on.
    const QVariant desconto = PegaValorCampo(QStringLiteral("ZELVA_VEN.PARAMETROS"), QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"),
                                             QStringLiteral("CODIGO_EMPRESA"), QString(), origem("CODIGO_EMPRESA").Value());
    dialogo.habilitaOpcaoValorDocumento(desconto.toInt() == 1);
    ShowModal(dialogo);
}

// Shows the row that the given data source stands on. It keeps a pointer to that source and owns
// none of it, so the caller must open the query first and keep the source alive as long as this
// form.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TDataSource& dados,
                                                                                                 QWidget* parent)
    : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    setWindowTitle(QStringLiteral("Detalhes Título Receber"));
    setDesignSize(QSize(620, 560));
    // Searching, details and printing have no use on this form, so their buttons are hidden.
    for (QToolButton* b : {B_Localiza, b_detalhe, b_imprime})
        mostraBotao(b, false);
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->setHorizontalSpacing(12);
    // Pairs a caption with a column of Q_TituloReceberGerado. Plain columns such as MULTA come
    // from T.*, while names such as NOME_BANCO are aliases of that statement; a new line here
    // needs a column that the statement returns.
    const std::pair<const char*, const char*> rotulos[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"}, {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA"}, {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
        {"Número", "NUMERO_TITULO"}, {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
        {"Emitente", "EMITENTE"}, {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
        {"Empenho", "DESCRICAO_EMPENHO"}, {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
        {"Banco", "NOME_BANCO"}, {"Conta Corrente", "NOME_CONTA_CORRENTE"},
        {"Emissão", "DATA_EMISSAO"}, {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
        {"Vencimento", "DATA_VENCIMENTO"}, {"Moeda", "DESCRICAO_INDICE"},
        {"Valor", "VALOR"}, {"Multa", "MULTA"},
        {"Mora Diária", "MORA_DIARIA"}, {"Desconto", "DESCONTO"},
        {"Abatimento", "ABATIMENTO"}, {"Valor Atualizado", "VALOR_ATUALIZADO"},
        {"Nº Título Banco", "NUMERO_TITULO_BANCO"}, {"Observação", "DESC_OBSERVACAO"}};
    for (const auto& [rotulo, coluna] : rotulos) {
        auto* t = new TDBText(this);
        // The name is derived from the column: VALOR gives DBText_VALOR. A column listed twice
        // would give two labels the same name.
        t->setObjectName(QStringLiteral("DBText_") + QString::fromLatin1(coluna));
        t->SetDataSource(&dados);
        t->SetDataField(QString::fromLatin1(coluna));
        campos->addRow(QString::fromUtf8(rotulo), t);
    }
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout()))
        principal->addLayout(campos, 1);
}

}  // namespace zelva

namespace {

// The demo's title 8203 (a boleto, the withdrawal instruction) alone in
// the title list, as the editor's "Substituir" opens the dialog on it.
struct TituloDemonstracao {
    // Owns the list to which the global pointer is set, so the pointer is valid just as long as
    // this object lives.
    std::unique_ptr<zelva::TF_Titulo_Receber_Novo> lista;
    TituloDemonstracao() : lista(std::make_unique<zelva::TF_Titulo_Receber_Novo>())
    {
        zelva::F_Titulo_Receber_Novo = lista.get();
        zelva::TQuery& titulos = lista->Q_Titulo_Receber;
        // The query is closed before its parameters change and opened once they are all set, which
        // leaves it standing on the chosen title.
        titulos.Close();
        titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(8203);
        for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            titulos.ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
        titulos.Open();
    }
    ~TituloDemonstracao()
    {
        // Clears the global pointer only if it still points to this list; another list opened in
        // the meantime keeps its place.
        if (zelva::F_Titulo_Receber_Novo == lista.get())
            zelva::F_Titulo_Receber_Novo = nullptr;
    }
};

// The order of the bases matters: the title list is built first, so origem finds it when FormShow
// runs, and destroyed last, after the dialog that reads it.
class ComplementarDemonstracao final : private TituloDemonstracao,
                                       public zelva::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar {
public:
    ComplementarDemonstracao()
    {
        setWindowTitle(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        // Stays in the dialog until a save, when B_GravarClick passes it to the procedure as
        // p_origem_processo.
        v_origem_processo = QStringLiteral("S");
        FormShow();
    }
};

// The new title 8207 that the demo's substitute of 8205 made, as
// "&Detalhes" shows it; the dialog whose data it shows lives as long as it.
struct GeradoDemonstracao {
    // This dialog is never shown; it serves as the holder of the query and data source that the
    // details form reads.
    zelva::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar dialogo;
    // Passes the source key directly instead of calling novoTitulo, which would go through origem
    // and throw when no title list is open.
    GeradoDemonstracao() { (void)dialogo.AbreTituloGerado(8205); }
};

// The holder comes first among the bases because its data source is an argument to the constructor
// of the second. Bases are destroyed in reverse order, so the source also outlives the labels
// bound to it.
class VisualizaDemonstracao final : private GeradoDemonstracao,
                                    public zelva::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza {
public:
    VisualizaDemonstracao() : TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(dialogo.DS_TituloReceberGerado) {}
};

}  // namespace

// The factories build the demonstration classes rather than the plain dialogs, so the registered
// screens have a title to show without a list opened beforehand.
ZELVA_SCREEN(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar,
             {.caption = "Título a Receber Detalhe - Boleto Substituto",
              .openedBy = "os botões \"Complementar\" e \"Substituir\" da aba \"Boleto\" do título a receber"},
             [] { return std::make_unique<ComplementarDemonstracao>(); })

ZELVA_SCREEN(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza,
             {.caption = "Detalhes Título Receber",
              .openedBy = "o botão \"&Detalhes\" do boleto complementar ou substituto"},
             [] { return std::make_unique<VisualizaDemonstracao>(); })
