/*
 * Edits the current row of the supplier form's Q_ContaBancaria; the dialog has no dataset of its
 * own, so the supplier form must be on the right row, and outlive it. Three rules read the row and
 * set which controls can be used: one for a third-party beneficiary, one for the document mask,
 * one for the account type. FormShow applies all three, and clicks repeat the one concerned.
 * Choosing a beneficiary copies that supplier's bank data into the row and applies the mask and
 * account rules again. The PIX key is checked while typing and on leaving its edit.
 */
#include "entities/roles/U_Entidade2_Fornecedor_ContasBancarias.h"

#include <QAbstractButton>
#include <QLabel>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/FornecedorRegras.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "frame/ChavePix.h"
#include "frame/ChavePixCaixa.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/EditMask.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kContasBancarias{
    .name = "F_Entidade2_Fornecedor_ContasBancarias",
    .caption = "Dados Financeiros",
    .controls =
        {{.name = "rgTipoConta",
          .kind = Kind::RadioGroup,
          .row = 0,
          .column = 0,
          .dataSource = "DS_ContaBancaria",
          .field = "TIPO_CONTA",
          .caption = "Tipo Conta",
          .items = "Conta Corrente;Conta Poupança;PIX",
          .values = "1;2;3"},
         {.name = "rgAtiva", .kind = Kind::RadioGroup, .row = 0, .column = 1, .dataSource = "DS_ContaBancaria",
          .field = "ATIVA", .caption = "Ativa", .items = "Sim;Não", .values = "1;0"},
         {.name = "cbTerceiro", .kind = Kind::CheckBox, .row = 1, .dataSource = "DS_ContaBancaria",
          .field = "BENEFICIARIO_TERCEIRO", .caption = "Terceiro(Favorecido)", .values = "1;0"},
         {.name = "edtFavorecido", .row = 2, .dataSource = "DS_ContaBancaria", .field = "CODIGO_FORNECEDOR",
          .caption = "Favorecido", .width = 80, .lookup = "b_Favorecido"},
         {.name = "b_Favorecido", .kind = Kind::LookupButton, .row = 2, .column = 1},
         {.kind = Kind::Text, .row = 2, .column = 2, .dataSource = "DS_ContaBancaria", .field = "RAZAO_FAVORECIDO"},
         {.name = "edtNome", .row = 3, .dataSource = "DS_ContaBancaria", .field = "NOME", .caption = "Nome"},
         {.name = "rgTipoPessoa", .kind = Kind::RadioGroup, .row = 4, .dataSource = "DS_ContaBancaria",
          .field = "TIPO_PESSOA_FAVORECIDO", .caption = "Tipo Pessoa", .items = "Pessoa Jurídica;Pessoa Física",
          .values = "J;F"},
         {.name = "lblDocumento", .kind = Kind::Label, .row = 5, .caption = "CNPJ"},
         {.name = "edtDocumento", .kind = Kind::MaskEdit, .row = 5, .column = 1, .dataSource = "DS_ContaBancaria",
          .field = "CNPJ_CPF_FAVORECIDO", .width = 160},
         {.name = "edtBanco", .row = 6, .dataSource = "DS_ContaBancaria", .field = "CODIGO_BANCO", .caption = "Banco",
          .width = 60, .lookup = "b_Banco"},
         {.name = "b_Banco", .kind = Kind::LookupButton, .row = 6, .column = 1},
         {.kind = Kind::Text, .row = 6, .column = 2, .dataSource = "DS_ContaBancaria", .field = "NOME_BANCO"},
         {.name = "edtAgencia", .row = 7, .dataSource = "DS_ContaBancaria", .field = "AGENCIA", .caption = "Agência",
          .width = 90},
         {.name = "edtDigitoAgencia", .row = 7, .column = 1, .dataSource = "DS_ContaBancaria",
          .field = "DIGITO_AGENCIA", .width = 40},
         {.name = "edtConta", .row = 8, .dataSource = "DS_ContaBancaria", .field = "CONTA", .caption = "Conta",
          .width = 90},
         {.name = "edtDigitoConta", .row = 8, .column = 1, .dataSource = "DS_ContaBancaria", .field = "DIGITO_CONTA",
          .width = 40},
         {.name = "rgTipoChave", .kind = Kind::RadioGroup, .row = 9, .dataSource = "DS_ContaBancaria",
          .field = "TIPO_CHAVE", .caption = "Tipo Chave Pix",
          .items = "Telefone;E-mail;CPF/CNPJ;Chave Aleatória;Dados Bancários", .values = "01;02;03;04;05"},
         {.name = "edtChavePix", .row = 10, .dataSource = "DS_ContaBancaria", .field = "CHAVE_PIX",
          .caption = "Chave Pix"}},
    .handlers = {{.control = "cbTerceiro", .event = Event::Click, .handler = "cbTerceiroClick"},
                 {.control = "edtFavorecido", .event = Event::Exit, .handler = "edtFavorecidoExit"},
                 {.control = "b_Favorecido", .event = Event::Click, .handler = "b_FavorecidoClick"},
                 {.control = "edtBanco", .event = Event::Exit, .handler = "edtBancoExit"},
                 {.control = "b_Banco", .event = Event::Click, .handler = "b_BancoClick"},
                 {.control = "edtChavePix", .event = Event::Exit, .handler = "edtChavePixExit"}},
};
// clang-format on

bool emEdicao(const TQuery& q) { return q.State() == dsEdit || q.State() == dsInsert; }

}  // namespace

TF_Entidade2_Fornecedor_ContasBancarias::TF_Entidade2_Fornecedor_ContasBancarias(TF_Entidade2_Fornecedor& fornecedor,
                                                                                 QWidget* parent)
    : TF_DetailGrid5(parent), Fornecedor(fornecedor)
{
    using T = TF_Entidade2_Fornecedor_ContasBancarias;
    // The controls name DS_ContaBancaria, which this declaration does not define. Outside ties
    // that name to the supplier form's data source, so edits here go straight into the supplier's
    // row.
    forms::FormBuilder(kContasBancarias)
        .Outside("DS_ContaBancaria", fornecedor.DS_ContaBancaria)
        .Build(*this, {ZELVA_MEMBER(rgTipoConta),       ZELVA_MEMBER(rgAtiva),           ZELVA_MEMBER(cbTerceiro),
                       ZELVA_MEMBER(edtFavorecido),     ZELVA_MEMBER(b_Favorecido),      ZELVA_MEMBER(edtNome),
                       ZELVA_MEMBER(rgTipoPessoa),      ZELVA_MEMBER(lblDocumento),      ZELVA_MEMBER(edtDocumento),
                       ZELVA_MEMBER(edtBanco),          ZELVA_MEMBER(b_Banco),           ZELVA_MEMBER(edtAgencia),
                       ZELVA_MEMBER(edtDigitoAgencia),  ZELVA_MEMBER(edtConta),          ZELVA_MEMBER(edtDigitoConta),
                       ZELVA_MEMBER(rgTipoChave),       ZELVA_MEMBER(edtChavePix),       ZELVA_MEMBER(cbTerceiroClick),
                       ZELVA_MEMBER(edtFavorecidoExit), ZELVA_MEMBER(b_FavorecidoClick), ZELVA_MEMBER(edtBancoExit),
                       ZELVA_MEMBER(b_BancoClick),      ZELVA_MEMBER(edtChavePixExit)});
    // Connects one rule to every button of a radio group. It has to come after Build, which
    // creates the groups and their buttons.
    const auto liga = [this](TDBRadioGroup* grupo, void (T::*acao)()) {
        // Qt emits clicked when a button is activated, not when it is checked from code. Values
        // put into the row by code therefore do not run the rules, and such code has to call them
        // itself.
        for (int i = 0; i < grupo->Items().size(); ++i)
            ConnectHandler(grupo->Button(i), &QAbstractButton::clicked, this, [this, acao] { (this->*acao)(); });
    };
    liga(rgTipoConta, &T::AplicaRegraTipoConta);
    liga(rgTipoChave, &T::rgTipoChaveClick);
    liga(rgTipoPessoa, &T::AplicaRegraMascara);
    FirstTabField = rgTipoConta;
    // Lets FormKeyPress see a key before the focused edit does, which the filter on the PIX key
    // needs.
    SetKeyPreview(true);
    setDesignSize(QSize(560, 520));
}

// The single way to the shared dataset; anything changed through it is changed for the supplier
// form too.
TQuery& TF_Entidade2_Fornecedor_ContasBancarias::conta() const { return Fornecedor.Q_ContaBancaria; }

QString TF_Entidade2_Fornecedor_ContasBancarias::texto(const char* campo)
{
    return conta().FieldByName(QString::fromLatin1(campo)).AsString();
}

// The rules otherwise run only on clicks and lookups, so without these calls the controls would
// not match the row the dialog opens on.
void TF_Entidade2_Fornecedor_ContasBancarias::FormShow()
{
    TF_DetailGrid5::FormShow();
    AplicaRegraFavorecido();
    AplicaRegraMascara();
    AplicaRegraTipoConta();
}

void TF_Entidade2_Fornecedor_ContasBancarias::AplicaRegraFavorecido()
{
    const bool terceiro = texto("BENEFICIARIO_TERCEIRO") == u"1";
    // When the beneficiary is no longer a third party, the link to the other supplier is dropped.
    // Name and document stay, so they can be edited further. Fields are touched only during an
    // edit, and only if filled, so showing a row changes nothing.
    if (!terceiro && emEdicao(conta()))
        for (const char* campo : {"ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_FORNECEDOR"})
            if (!conta().FieldByName(QString::fromLatin1(campo)).IsNull())
                conta().FieldByName(QString::fromLatin1(campo)).Clear();
    // The two sides exclude each other. With "1" in the field, name, document and person type are
    // locked because they come from the chosen supplier, and the supplier lookup opens; with
    // another value it is the reverse.
    HabilitaEdicaoCampo(edtNome, !terceiro);
    HabilitaEdicaoCampo(edtDocumento, !terceiro);
    rgTipoPessoa->setEnabled(!terceiro);
    LiberaControle(edtFavorecido, terceiro);
    b_Favorecido->setEnabled(terceiro);
}

void TF_Entidade2_Fornecedor_ContasBancarias::cbTerceiroClick() { AplicaRegraFavorecido(); }

void TF_Entidade2_Fornecedor_ContasBancarias::AplicaRegraMascara()
{
    // Only "J" selects the CNPJ label and mask. "F" and a blank person type both get the CPF ones.
    const bool juridica = texto("TIPO_PESSOA_FAVORECIDO") == u"J";
    lblDocumento->setText(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    edtDocumento->SetEditMask(MascaraEdicao(
        PegaConfiguracao(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString()));
}

void TF_Entidade2_Fornecedor_ContasBancarias::AplicaRegraTipoConta()
{
    // Type "3" is the PIX choice of the account type group. The flags returned decide below which
    // controls are open; this method only carries them out.
    const ControlesPagamento c = RegraPagamento(texto("TIPO_CONTA") == u"3", texto("TIPO_CHAVE"), false);
    // The five bank edits and the bank search are switched together by one flag.
    for (QWidget* w : std::initializer_list<QWidget*>{edtBanco, edtAgencia, edtDigitoAgencia, edtConta, edtDigitoConta})
        LiberaControle(w, c.banco);
    b_Banco->setEnabled(c.banco);
    rgTipoChave->setEnabled(c.tipoChave);
    LiberaControle(edtChavePix, c.chave);
    // A key type that no longer applies is removed from the row, not just disabled, or it would be
    // saved along with it. The state test keeps the rule from writing when the dialog merely shows
    // a row.
    if (c.desmarcaTipoChave && emEdicao(conta()) && !texto("TIPO_CHAVE").isEmpty())
        conta().FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
}

// The key type is itself an input to the account type rule, so choosing another one runs that rule
// again.
void TF_Entidade2_Fornecedor_ContasBancarias::rgTipoChaveClick() { AplicaRegraTipoConta(); }

// Copies the chosen supplier's registered data into the row. Each run overwrites name, document
// and bank data, even if the code is the same as before.
void TF_Entidade2_Fornecedor_ContasBancarias::edtFavorecidoExit(QObject*)
{
    TQuery& q = conta();
    if (!emEdicao(q))
        return;
    const auto limpa = [&q](std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            q.FieldByName(QString::fromLatin1(c)).Clear();
    };
    const QString codigo = texto("CODIGO_FORNECEDOR");
    // Text that is not a number also converts to 0, so a blank code, "0" and "abc" all end here.
    // Only the link to the supplier is cleared; bank data already in the row stays.
    if (codigo.isEmpty() || codigo.toDouble() == 0) {
        limpa({"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"});
        return;
    }
    // The extra condition finds active suppliers only, so an inactive one gives the same empty
    // result as an unknown code.
    const std::optional<TParamList> favorecido = PegaValoresRegistro(
        QStringLiteral("ZELVA_MAT.FORNECEDOR"),
        QStringLiteral("ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
                       "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, FORMA_LANCAMENTO, TIPO_CHAVE, CHAVE_PIX"),
        QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("SITUACAO = 'A'"), codigo.toDouble());
    if (!favorecido) {
        // The clearing comes before the message and Abort, because Abort raises an exception and
        // ends the method there.
        limpa({"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
               "CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "CONTA", "DIGITO_AGENCIA", "DIGITO_CONTA"});
        MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, {mbOK});
        Abort();
    }
    const auto de = [&favorecido](const char* coluna) {
        return favorecido->ParamByName(QString::fromLatin1(coluna)).AsString;
    };
    // Blank source values are stored as null, not as empty text, and they also replace what the
    // row held, so nothing of an earlier beneficiary remains in the copied fields.
    const auto poe = [&q](const char* campo, const QString& valor) {
        if (valor.isEmpty())
            q.FieldByName(QString::fromLatin1(campo)).Clear();
        else
            q.FieldByName(QString::fromLatin1(campo)).SetAsString(valor);
    };
    poe("ID_ENTIDADE_FAVORECIDO", de("ID_ENTIDADE"));
    poe("RAZAO_FAVORECIDO", de("RAZAO_SOCIAL"));
    poe("NOME", de("RAZAO_SOCIAL"));
    poe("CNPJ_CPF_FAVORECIDO", de("CGC"));
    poe("TIPO_PESSOA_FAVORECIDO", de("TIPO_PESSOA"));
    poe("CODIGO_BANCO", de("CODIGO_BANCO"));
    poe("AGENCIA", de("CODIGO_AGENCIA"));
    poe("DIGITO_AGENCIA", de("DIGITO_AGENCIA"));
    poe("CONTA", de("CONTA_CORRENTE_FORNECEDOR"));
    poe("DIGITO_CONTA", de("DIGITO_CONTA_CORRENTE"));
    // The supplier's "P" becomes account type "3", PIX, and anything else becomes "1", a current
    // account. Savings, "2", is never set here and has to be chosen by hand.
    poe("TIPO_CONTA", de("FORMA_LANCAMENTO") == u"P" ? QStringLiteral("3") : QStringLiteral("1"));
    poe("TIPO_CHAVE", de("TIPO_CHAVE"));
    poe("CHAVE_PIX", de("CHAVE_PIX"));
    // Only the bank's code was copied, so its name is looked up now. This has to follow the copy
    // of CODIGO_BANCO.
    edtBancoExit(edtBanco);
    // The radio groups were changed through their fields, which emits no click, so both rules are
    // called here. They come last because they read the person type, account type and key type
    // just copied.
    AplicaRegraMascara();
    AplicaRegraTipoConta();
}

void TF_Entidade2_Fornecedor_ContasBancarias::b_FavorecidoClick()
{
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4371*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                       "  FROM ZELVA_MAT.FORNECEDOR WHERE SITUACAO = 'A' ORDER BY CODIGO_FORNECEDOR"),
        1, 2, 3, pgWordSearch);
    // An invalid or null value means nothing was chosen, and the row is left as it was without
    // starting an edit.
    if (!codigo.isValid() || codigo.isNull())
        return;
    // Only browse state needs Edit; a row being inserted already accepts values.
    if (conta().State() == dsBrowse)
        conta().Edit();
    conta().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(codigo);
    // Setting the field does not leave the edit, so the exit handler is called directly to copy
    // the beneficiary's data.
    edtFavorecidoExit(edtFavorecido);
}

void TF_Entidade2_Fornecedor_ContasBancarias::edtBancoExit(QObject*)
{
    if (!emEdicao(conta()))
        return;
    TField& nome = conta().FieldByName(QStringLiteral("NOME_BANCO"));
    // A blank code skips the query and counts as having no bank name.
    const QVariant banco = texto("CODIGO_BANCO").isEmpty()
                               ? QVariant()
                               : PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_BANCO"), QString(), texto("CODIGO_BANCO"));
    // An unknown bank code clears the name without a message, so the empty name beside the code is
    // the only sign of it.
    if (banco.isNull())
        nome.Clear();
    else
        nome.SetValue(banco);
}

void TF_Entidade2_Fornecedor_ContasBancarias::b_BancoClick()
{
    const QVariant codigo =
        PesquisaGlobal5Aberta().Open(QStringLiteral("SELECT /*PRG#4371*/ CODIGO_BANCO \"Código\", NOME \"Descrição\" "
                                                    "FROM ZELVA_FIN.BANCO ORDER BY CODIGO_BANCO"),
                                     1, 2, 3, pgWordSearch);
    if (!codigo.isValid() || codigo.isNull())
        return;
    if (conta().State() == dsBrowse)
        conta().Edit();
    conta().FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
    // As with a typed code, the name is refreshed through the exit handler.
    edtBancoExit(edtBanco);
}

void TF_Entidade2_Fornecedor_ContasBancarias::FormKeyPress(QObject* Sender, QChar& Key)
{
    // The edit is compared first, so other controls never reach the PIX filter. What may be typed
    // depends on the key type in the row at that moment.
    if (Sender == edtChavePix && !DigitaNaChavePix(*edtChavePix, TipoChavePixDoValor(texto("TIPO_CHAVE")), Key)) {
        // An empty QChar swallows the key, and the early return keeps the base class from handling
        // it as well.
        Key = QChar();
        return;
    }
    TF_DetailGrid5::FormKeyPress(Sender, Key);
}

void TF_Entidade2_Fornecedor_ContasBancarias::edtChavePixExit(QObject*)
{
    // Typing is filtered key by key, but a whole key can be judged only once it is complete, so it
    // is tested here against its type. A value returned is the text to show; none means the key is
    // accepted.
    if (const auto recusa = RecusaChavePixNaSaida(texto("TIPO_CHAVE"), texto("CHAVE_PIX"))) {
        MessageDlg(*recusa, mtError, {mbOK});
        Abort();
    }
}

namespace {

// The demo supplier (7301) behind the dialog, on the account asked for.
class FornecedorDemonstracao {
protected:
    // The supplier form is built first because the dialog has no data of its own and shows
    // whichever account that form's dataset stands on.
    explicit FornecedorDemonstracao(const QString& registro)
        : m_fornecedor(std::make_unique<NoDetalheDemonstracao<TF_Entidade2_Fornecedor>>(7301))
    {
        const double conta = registro.isEmpty() ? 502 : registro.toDouble();
        // Moves the shared dataset to the requested account, 502 when none is given. If it is not
        // among this supplier's accounts, an exception ends the demonstration instead of showing
        // another row.
        if (!m_fornecedor->Q_ContaBancaria.Locate(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), {conta}))
            throw Exception(QStringLiteral("O fornecedor de demonstração não tem a conta ") + registro + u'.');
    }
    std::unique_ptr<NoDetalheDemonstracao<TF_Entidade2_Fornecedor>> m_fornecedor;
};

// The holder is listed first so that C++ constructs the supplier form before the dialog that takes
// a reference to it, and destroys it after.
class ContasBancariasDemonstracao final : private FornecedorDemonstracao,
                                          public TF_Entidade2_Fornecedor_ContasBancarias {
public:
    explicit ContasBancariasDemonstracao(const QString& registro)
        : FornecedorDemonstracao(registro), TF_Entidade2_Fornecedor_ContasBancarias(*m_fornecedor)
    {
        // Applies the rules once both bases are complete, so the controls already match the
        // located account when the screen is handed over.
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// The record text goes unchanged to the demonstration class, which handles the blank case and the
// conversion to a number itself.
ZELVA_SCREEN(TF_Entidade2_Fornecedor_ContasBancarias,
             {.caption = "Dados Financeiros",
              .openedBy = "\"&Adiciona\", \"&Modifica\" e \"&Exclui\" da aba Dados Financeiros do fornecedor",
              .record = "a conta (ID_CONTA_CORRENTE_ENTIDADE) do fornecedor 7301; sem ela, 502"},
             [](const QString& registro) { return std::make_unique<zelva::ContasBancariasDemonstracao>(registro); })
