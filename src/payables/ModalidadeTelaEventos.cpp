// The handlers of the payment-modality editor's controls: the bar codes and
// collection lines, the look-ups and the payee bank's boxes, the supplier
// update, the PIX keys, the forms of launch, the four banks whose
// modalities come from the database, and the bar-code reader.

#include <array>

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "banking/U_Banco.h"
#include "frame/AuditLog.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/text/CodigoFebraban.h"
#include "frame/ChavePix.h"
#include "frame/ChavePixCaixa.h"
#include "payables/CodigoBarrasFebraban.h"
#include "payables/FormaLancamento.h"
#include "payables/LeituraCodBar.h"
#include "payables/ModalidadeBancosConsulta.h"
#include "payables/ModalidadeSql.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

// Control and column names reach this as plain ASCII literals. Accented text goes through
// QStringLiteral instead, because fromLatin1 would turn each byte of a UTF-8 accent into a
// character of its own.
QString l1(const char* s) { return QString::fromLatin1(s); }

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kInformeBanco = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");

// The boleto sheets' boxes of the payee bank, with the label of its name,
// the bar-code type box and its label (rules B and T).
struct CaixaBancoBoleto {
    const char* banco;
    const char* rotulo;
    const char* tipo;
    const char* rotuloTipo;
    bool b1 = false;             // Bradesco CNAB 240: an unknown bank is said
    bool ignoraErroTipo = false;  // the nine first tabs: a failed look-up of the type is ignored
};
// saidaBancoTitulo finds its row by the bank box and saidaTipoCodBar by the type box, and both
// keep the last match, so a box name may stand in one row only. Rows that stop after the fourth
// name take false for both flags: on those sheets a failed look-up of the type goes on to the
// caller.
const CaixaBancoBoleto kBancosBoleto[] = {
    {"edBanco", "lbbanco", "dbtTipoCodBar", "lblTipoCodBar", false, true},
    {"DBEdit13", "Label21", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", false, true},
    {"dbtCodBancoFornBB", "lblBancoForn", "dbtTipoCodBarBB", "lblTipoCodBarBB", false, true},
    {"dbtCodBancoFornReal", "lblBancoFornReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", false, true},
    {"dbtCodBancoFornUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", false, true},
    {"dbtCodBancoFornCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", false, true},
    {"dbtCodBancoFornItau", "lblBancoFornItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", false, true},
    {"dbtCodBancoFornSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander", false, true},
    {"dbtCodBancoFornBradesco", "lblBancoFornBradesco", "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", true, true},
    {"DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob"},
    {"edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa"},
    {"edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul"},
    {"edtSafraBancoFornecedorTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra"},
};

// The look-ups: the button, the box it fills, what it lists and the exit
// run afterwards; F3 in the box clicks the button under its condition.
enum class Lista { Banco, Pagador, TipoCodBar, Inss, GpsTipo, GpsCodigo, Filial };
// "Habilitada/o" asks the widget whether it is enabled, "Visivel" asks mostrado() about the
// button. A refused F3 is still consumed by eventFilter.
enum class CondicaoF3 { Sempre, CaixaHabilitada, BotaoHabilitado, BotaoVisivel, BotaoHabilitadoVisivel };
struct Pesquisa {
    const char* botao;
    const char* caixa;
    Lista lista;
    const char* saida;  // the exit run after a choice; null for none
    CondicaoF3 f3 = CondicaoF3::Sempre;
};
// The table serves two searches: eventFilter takes the first row whose box has the focus, pesquisa
// the last row whose button was clicked. Both agree only while a box and a button appear once
// each. The exit need not be the box's own: SpeedButton3 fills the column from DBEdit26 and then
// runs the exit of DBEdit19.
const Pesquisa kPesquisas[] = {
    {"SpeedButton6", "DBEdit2", Lista::Pagador, "DBEdit2"},
    {"SpeedButton2", "DBEdit19", Lista::Banco, "DBEdit19"},
    {"SpeedButton3", "DBEdit26", Lista::Banco, "DBEdit19"},
    {"B_Banco_Pagfor", "edBanco", Lista::Banco, "edBanco"},
    {"psqTipoCodBar", "dbtTipoCodBar", Lista::TipoCodBar, "dbtTipoCodBar", CondicaoF3::BotaoHabilitado},
    {"SpeedButton4", "DBEdit115", Lista::Banco, "DBEdit115"},
    {"SpeedButton8", "DBEdit6", Lista::Banco, "DBEdit6"},
    {"SpeedButton9", "DBEdit11", Lista::Inss, "DBEdit11"},
    {"SpeedButton10", "DBEdit13", Lista::Banco, "DBEdit13"},
    {"psqTipoCodBarHSBC", "dbtTipoCodBarHSBC", Lista::TipoCodBar, "dbtTipoCodBarHSBC", CondicaoF3::BotaoHabilitado},
    {"psqBancoBB1", "dbeCodBancoForn", Lista::Banco, "dbeCodBancoForn"},
    {"psqBancoBB", "dbtCodBancoFornBB", Lista::Banco, "dbtCodBancoFornBB", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarBB", "dbtTipoCodBarBB", Lista::TipoCodBar, "dbtTipoCodBarBB", CondicaoF3::CaixaHabilitada},
    {"psqBancoReal1", "dbeCodBancoFornReal", Lista::Banco, "dbeCodBancoFornReal", CondicaoF3::BotaoHabilitado},
    {"psqBancoReal", "dbtCodBancoFornReal", Lista::Banco, "dbtCodBancoFornReal", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarReal", "dbtTipoCodBarReal", Lista::TipoCodBar, "dbtTipoCodBarReal", CondicaoF3::BotaoHabilitado},
    {"psqBancoUnb1", "dbeCodBancoFornUnb", Lista::Banco, "dbeCodBancoFornUnb"},
    {"psqBancoUnb", "dbtCodBancoFornUnb", Lista::Banco, "dbtCodBancoFornUnb", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarUnb", "dbtTipoCodBarUnb", Lista::TipoCodBar, "dbtTipoCodBarUnb", CondicaoF3::BotaoHabilitado},
    {"psqTipoDocUnb", "dbeTipoDocUnb", Lista::GpsTipo, nullptr, CondicaoF3::BotaoVisivel},
    {"psqCodPagGPSUnb", "dbeCodReceitaUnb", Lista::GpsCodigo, nullptr, CondicaoF3::BotaoVisivel},
    {"psqBancoCtb1", "dbeCodBancoFornCtb", Lista::Banco, "dbeCodBancoFornCtb"},
    {"psqFilialCitiBank", "dbeFilialCitiBank", Lista::Filial, nullptr},
    {"psqBancoCtb", "dbtCodBancoFornCtb", Lista::Banco, "dbtCodBancoFornCtb", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarCtb", "dbtTipoCodBarCtb", Lista::TipoCodBar, "dbtTipoCodBarCtb", CondicaoF3::BotaoHabilitado},
    {"psqBancoItau1", "dbeCodBancoFornItau", Lista::Banco, "dbeCodBancoFornItau"},
    {"psqBancoItau", "dbtCodBancoFornItau", Lista::Banco, "dbtCodBancoFornItau", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarItau", "dbtTipoCodBarItau", Lista::TipoCodBar, "dbtTipoCodBarItau", CondicaoF3::BotaoHabilitado},
    {"psqCodigoPagamentoItau", "dbtCodigoPagamentoItau", Lista::Inss, "dbtCodigoPagamentoItau",
     CondicaoF3::BotaoHabilitadoVisivel},
    {"psqBancoSantander1", "dbeCodBancoFornSantander", Lista::Banco, "dbeCodBancoFornSantander"},
    {"psqBancoSantander", "dbtCodBancoFornSantander", Lista::Banco, "dbtCodBancoFornSantander", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarSantander", "dbtTipoCodBarSantander", Lista::TipoCodBar, "dbtTipoCodBarSantander",
     CondicaoF3::BotaoHabilitado},
    {"psqBancoBradesco", "dbeCodBancoFornBradesco", Lista::Banco, "dbeCodBancoFornBradesco"},
    {"psqBancoBradesco1", "dbtCodBancoFornBradesco", Lista::Banco, "dbtCodBancoFornBradesco", CondicaoF3::CaixaHabilitada},
    {"psqTipoCodBarbradesco", "dbtTipoCodBarBradesco", Lista::TipoCodBar, "dbtTipoCodBarBradesco",
     CondicaoF3::BotaoHabilitado},
    {"psqCodigoPagamentoBradesco", "dbtCodigoPagamentoBradesco", Lista::Inss, "dbtCodigoPagamentoBradesco",
     CondicaoF3::BotaoHabilitadoVisivel},
    {"SpeedButton29", "DBEdit156", Lista::Banco, "DBEdit156"},
    {"SpBBancoFornSicoob", "DBEdtCodBancoFornSicoob", Lista::Banco, "DBEdtCodBancoFornSicoob"},
    {"SpBTipoCodigoBarraSicoob", "DBEdTipoCodBarSicoob", Lista::TipoCodBar, "DBEdTipoCodBarSicoob"},
    {"SpBCodigoPagamentoSicoob", "Edt_CodigoPagamentoSicoob", Lista::Inss, "Edt_CodigoPagamentoSicoob",
     CondicaoF3::BotaoHabilitadoVisivel},
    {"btnSofisaBancoFornecedor", "edtSofisaBancoFornecedor", Lista::Banco, "edtSofisaBancoFornecedor"},
    {"btnSofisaBancoTT", "edtSofisaBancoFornecedorTT", Lista::Banco, "edtSofisaBancoFornecedorTT"},
    {"btnSofisaTipoCodigoBarra", "edtSofisaTipoCodBarraTT", Lista::TipoCodBar, "edtSofisaTipoCodBarraTT",
     CondicaoF3::BotaoVisivel},
    {"btnSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento", Lista::Inss, "edtSofisaTributoCodPagamento",
     CondicaoF3::BotaoHabilitadoVisivel},
    {"btnBanrisulBancoFornecedor", "edtBanrisulBancoFornecedor", Lista::Banco, "edtBanrisulBancoFornecedor"},
    {"btnBanrisulBancoTT", "edtBanrisulBancoFornecedorTT", Lista::Banco, "edtBanrisulBancoFornecedorTT"},
    {"btnBanrisulTipoCodigoBarra", "edtBanrisulTipoCodBarraTT", Lista::TipoCodBar, "edtBanrisulTipoCodBarraTT",
     CondicaoF3::BotaoVisivel},
    {"btnBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento", Lista::Inss, "edtBanrisulTributoCodPagamento",
     CondicaoF3::BotaoHabilitadoVisivel},
    {"btnSafraBancoFornecedor", "edtSafraBancoFornecedor", Lista::Banco, "edtSafraBancoFornecedor"},
    {"btnSafraBancoTT", "edtSafraBancoFornecedorTT", Lista::Banco, "edtSafraBancoFornecedorTT"},
    {"btnSafraTipoCodigoBarra", "edtSafraTipoCodBarraTT", Lista::TipoCodBar, "edtSafraTipoCodBarraTT",
     CondicaoF3::BotaoVisivel},
};

// The PIX kind groups and their key boxes.
struct GrupoChave {
    const char* grupo;
    const char* caixa;
    bool limpaAoMudar;  // Itaú: a new kind empties the key
};
// The group and key box of a row are wired in ligaPix. eventFilter finds the row by its key box,
// tipoChaveMudou by its group, so a new PIX sheet needs a row here to get the key filter, the
// length limit and the check on leaving.
const GrupoChave kChaves[] = {
    {"cxTipoChave", "memoChave", true},
    {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
    {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
    {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false},
};

// The forms of launch and their combos.
const ComboFormaLancamento kCombos[] = {
    ComboFormaLancamento::BradescoPagfor, ComboFormaLancamento::Hsbc,      ComboFormaLancamento::Real,
    ComboFormaLancamento::Unibanco,       ComboFormaLancamento::Citibank,  ComboFormaLancamento::Itau,
    ComboFormaLancamento::Santander,      ComboFormaLancamento::BradescoCnab240, ComboFormaLancamento::Brasil,
};

// A boleto box's tested modalities: equality with any of a list,
// or a substring of a text.
bool modalidadeTestada(const CaixasCodigoBanco& c, const QString& m)
{
    // Exact comparison: "3" does not match "30", and an empty modality matches nothing.
    const auto em = [&m](std::initializer_list<const char*> lista) {
        for (const char* x : lista)
            if (m == QLatin1String(x))
                return true;
        return false;
    };
    switch (c.banco) {
    // Bank 237 has two sheets, told apart by the row's cnab240 flag. Modality "19" is tested on
    // the CNAB 240 sheet and passes untested on the other one.
    case 237: return c.cnab240 ? em({"19", "30", "31"}) : em({"31"});
    case 399: return em({"31"});
    case 1:
    case 356:
    case 409: return em({"30", "31"});
    case 33: return em({"11", "30", "31"});
    case 341: return em({"13", "19", "28", "30", "31"});
    case 745: return em({"081"});
    case 41:
    case 637:
    // The search runs inside the list text, so the empty modality has to be ruled out first:
    // contains() of an empty string is true, and a row with no modality would otherwise have its
    // code tested.
    case 756: return !m.isEmpty() && QStringLiteral("30, 31").contains(m);
    case 422: return !m.isEmpty() && QStringLiteral("CAB, COB").contains(m);
    default: return false;
    }
}

// Null when the name is no boleto box of the table; saidaCodigoBoleto then does nothing.
const CaixasCodigoBanco* caixasDaCaixa(const QString& nome)
{
    for (const CaixasCodigoBanco& c : TabelaCaixasCodigo())
        if (nome == QLatin1String(c.caixaBoleto))
            return &c;
    return nullptr;
}

// A null field counts as not numeric, so the result of campo() can be passed straight in. Types
// other than Float and Integer are handled as text by the callers.
bool numerica(const TField* f)
{
    return f && (f->DataType() == TFieldType::Float || f->DataType() == TFieldType::Integer);
}

// A look-up that yields no value comes back as an empty string, and that is what saidaBancoConta
// and saidaBancoTitulo take as "bank not found".
QString nomeBanco(const QVariant& banco)
{
    return PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                          QString(), banco)
        .toString();
}

}  // namespace

// wiring

void TF_Titulo_Pagar_Detalhe_Modalidade::saida(const char* nome, std::function<void()> f)
{
    const QString n = l1(nome);
    // The handler is stored under the name before the control is looked at, so it is kept even if
    // the control is no TDataControl or does not exist. OnExit holds one handler: a second call
    // for the same control replaces the first.
    m_saidas.insert(n, f);
    if (auto* c = dynamic_cast<TDataControl*>(controle(n)))
        c->OnExit = [f](QObject*) { f(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::clique(const char* nome, std::function<void()> f)
{
    const QString n = l1(nome);
    m_cliques.insert(n, f);
    QWidget* w = controle(n);
    // Three kinds of control are told apart: a plain button has one signal, a TDBRadioGroup is
    // connected button by button, and a GrupoOpcoes has its own OnClick. A name that fits none of
    // them is stored and connected to nothing.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        ConnectHandler(b, &QAbstractButton::clicked, this, [f] { f(); });
    } else if (auto* r = qobject_cast<TDBRadioGroup*>(w)) {
        // The loop covers the items the group has at this moment, so they must be filled in before
        // the wiring; a button added later would not call the handler.
        for (int i = 0; i < r->Items().size(); ++i)
            ConnectHandler(r->Button(i), &QAbstractButton::clicked, this, [f] { f(); });
    } else if (auto* g = qobject_cast<GrupoOpcoes*>(w)) {
        g->OnClick = f;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventos()
{
    // QTabWidget emits currentChanged also when code changes the page. The two conditions keep the
    // handler out while the form opens and while a configuration is running, so that only a later
    // change reaches PageControl1Change.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_abrindo && m_configurando == 0)
            PageControl1Change();
    });
    ConnectHandler(B_AtualizaCadForn, &QToolButton::clicked, this, [this] { B_AtualizaCadFornClick(); });
    ConnectHandler(B_Leitor, &QToolButton::clicked, this, [this] { B_LeitorClick(); });
    ligaCodigos();
    ligaPesquisas();
    ligaPix();
    ligaFormasLancamento();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const QString nome = watched->objectName();
        // Returning true ends the event here. The names in this set are those of the three
        // launch-form combos put in by ligaFormasLancamento, so letters and arrow keys cannot
        // change their value.
        if (m_descartaTeclas.contains(nome))
            return true;
        if (tecla->key() == Qt::Key_F3) {
            for (const Pesquisa& p : kPesquisas) {
                if (nome != QLatin1String(p.caixa))
                    continue;
                QWidget* b = controle(l1(p.botao));
                QWidget* c = controle(nome);
                // The condition belongs to the row, because some sheets lock the box, some the
                // button, and some hide the button. With CaixaHabilitada a disabled box refuses F3
                // even if its button is enabled.
                bool pode = true;
                switch (p.f3) {
                case CondicaoF3::Sempre: break;
                case CondicaoF3::CaixaHabilitada: pode = c->isEnabled(); break;
                case CondicaoF3::BotaoHabilitado: pode = b->isEnabled(); break;
                case CondicaoF3::BotaoVisivel: pode = mostrado(l1(p.botao)); break;
                case CondicaoF3::BotaoHabilitadoVisivel: pode = b->isEnabled() && mostrado(l1(p.botao)); break;
                }
                if (pode)
                    RunGuarded([&] { pesquisa(l1(p.botao)); });
                // F3 is consumed here even when the condition refused it, so the box does not go
                // on to handle the key itself.
                return true;
            }
        }
        for (const GrupoChave& g : kChaves) {
            // Keys that carry no text, such as the arrows, go on to the base class and move the
            // cursor as usual. Only keys with text are tested against the PIX kind.
            if (nome != QLatin1String(g.caixa) || tecla->text().isEmpty())
                continue;
            auto* caixa = controle<TDBEdit>(g.caixa);
            // The kind is read from the group at each key, not remembered, so the filter follows a
            // change of kind at once.
            const TipoChavePix tipo = TipoChavePixDoItem(controle<TDBRadioGroup>(g.grupo)->ItemIndex());
            // Backspace is turned into character 8 whatever text the platform gives the key, so
            // DigitaNaChavePix sees one fixed code for it.
            const QChar ch = tecla->key() == Qt::Key_Backspace ? QChar(8) : tecla->text().at(0);
            // The answer is inverted: when DigitaNaChavePix returns true the filter returns false
            // and the box receives the key; when it returns false the key is dropped.
            return !DigitaNaChavePix(*caixa, tipo, ch);
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// codes

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaCodigos()
{
    // The handlers capture copies of the names and the bank number and look up the row again when
    // they run, so they do not depend on the loop variable.
    for (const CaixasCodigoBanco& c : TabelaCaixasCodigo()) {
        const QString caixa = l1(c.caixaBoleto);
        auto* box = controle<CaixaCodigo>(c.caixaBoleto);
        box->OnExit = [this, caixa] { saidaCodigoBoleto(caixa, false); };
        // Entering and leaving share one handler. The flag true only splits the code already in
        // the box into its fields; false checks the code first.
        box->OnEnter = [this, caixa] { saidaCodigoBoleto(caixa, true); };
        const QString grupo = l1(c.layoutBoleto);
        clique(c.layoutBoleto, [this, grupo] { cliqueLayoutBoleto(grupo); });
        // An empty name marks a row without a collection sheet. Such a row has its boleto box and
        // layout group wired above and nothing more.
        if (!*c.caixaArrecadacao)
            continue;
        const int banco = c.banco;
        saida(c.caixaArrecadacao, [this, banco] { saidaCodigoArrecadacao(banco); });
        // The four blocks share one handler and are told apart by the index 0 to 3, which stands
        // for the columns LINHA_DIGITAVEL_BLOCO1 to LINHA_DIGITAVEL_BLOCO4.
        for (int i = 0; i < 4; ++i)
            saida(c.blocos[i], [this, banco, i] { saidaBlocoArrecadacao(banco, i); });
        const QString layout = l1(c.layoutArrecadacao);
        clique(c.layoutArrecadacao, [this, layout] {
            // Item 0 of the group is the bar code ("B"); every other index gives the digitable
            // line ("L").
            AlternaEntradaCodigoBarra(controle<GrupoOpcoes>(layout.toLatin1().constData())->ItemIndex() == 0
                                          ? QStringLiteral("B")
                                          : QStringLiteral("L"));
        });
    }
    // The boleto sheets' clear buttons.
    const std::pair<const char*, const char*> limpa[] = {
        {"SpeedButton1", "ed_Codigo_Barra"},      {"SpeedButton12", "edtCodBarHSBC"},
        {"SpeedButton16", "edtCodBarReal"},       {"SpeedButton18", "edtCodBarUnb"},
        {"SpeedButton20", "edtCodBarCtb"},        {"SpeedButton22", "edtCodBarItau"},
        {"SpeedButton23", "edtCodBarSantander"},  {"SpeedButton26", "edtCodBarBradesco"},
        {"SpBCodigoBarraSicoob", "EdtCodBarraSicoob"}, {"btnApagaCodBarBB", "edtCodBarBB"},
        {"btnBanrisulCodBarraLimpa", "edtBanrisulCodBarraTT"}, {"btnSafraCodBarraLimpa", "edtSafraCodBarraTT"},
        {"btnSofisaCodBarraLimpa", "edtSofisaCodBarraTT"}};
    // The box is looked up once, here, and the handler keeps the pointer. It clears the box and
    // puts the cursor back in it; the leave handler then sees an empty code, which it does not
    // check.
    for (const auto& [botao, caixa] : limpa) {
        QLineEdit* e = controle<QLineEdit>(caixa);
        clique(botao, [e] {
            e->clear();
            e->setFocus();
        });
    }
    // The collection sheets' clear buttons: the bar code, or the line.
    const std::pair<const char*, int> limpaCodigo[] = {{"SpeedButton27", 237},
                                                       {"SpeedButton24", 33},
                                                       {"SpeedButton39", 41},
                                                       {"btnCodBarraSofisaCtaTriComCodigoBarra", 637},
                                                       {"SpeedButton30", 756}};
    for (const auto& [botao, banco] : limpaCodigo) {
        const CaixasCodigoBanco* c = CaixasCodigoDoBanco(banco, QStringLiteral("CNAB 240"));
        QLineEdit* e = controle<QLineEdit>(c->caixaArrecadacao);
        // Here the column is emptied along with the box, because saidaCodigoArrecadacao reads
        // CODIGO_BARRA_BOLETO from the record and not the text of the box.
        clique(botao, [this, e] {
            e->clear();
            e->setFocus();
            atribui("CODIGO_BARRA_BOLETO", {});
        });
    }
    const std::pair<const char*, int> limpaLinha[] = {{"SpeedButton13", 237},
                                                      {"SpeedButton28", 33},
                                                      {"SpeedButton32", 756},
                                                      {"btnBanrisulCodBrrasLimpaLinhaDigitavel", 41},
                                                      {"btnSofisaCodBrrasLimpaLinhaDigitavel", 637}};
    for (const auto& [botao, banco] : limpaLinha) {
        // A structured binding cannot be captured by its plain name in C++17, so the number is
        // copied through an initialised capture.
        clique(botao, [this, banco = banco] {
            const CaixasCodigoBanco* c = CaixasCodigoDoBanco(banco, QStringLiteral("CNAB 240"));
            for (const char* b : c->blocos)
                controle<QLineEdit>(b)->clear();
            // The whole line is held a second time in LINHA_DIGITAVEL_BOLETO, so it is emptied
            // together with its four blocks; otherwise the record would keep a line whose blocks
            // are blank.
            for (const char* coluna : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                       "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
                atribui(coluna, {});
        });
    }
    // The field-map value boxes: what the user typed goes into the record.
    for (const char* caixa : {"dbeCampoBoletoBB", "dbeCampoBoletoReal", "dbeCampoBoletoUnb", "dbeCampoBoletouCtb",
                              "dbeCampoBoletoItau", "dbeCampoBoletoHSBC", "dbeCampoBoletoSantander", "dbeCampoBoletoBrd",
                              "DBEdit184", "dbeCampoBoletoPagfor", "dbeCampoBoletoBanrisul", "dbeCampoBoletoSafra",
                              "dbeCampoBoletoSofisa"})
        saida(caixa, [this] {
            // A value still being typed lives in the row's edit buffer. Posting first puts it in
            // the grid, where SetaValorCampoBoleto reads it; the test of the state is there
            // because only a row in edit or insert can be posted. The false means that just the
            // current row is copied.
            if (Q_Grid.Active() && (Q_Grid.State() == dsEdit || Q_Grid.State() == dsInsert))
                Q_Grid.Post();
            SetaValorCampoBoleto(false);
        });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaCodigoBoleto(const QString& nome, bool enter)
{
    const CaixasCodigoBanco* c = caixasDaCaixa(nome);
    if (!c)
        return;
    auto* caixa = controle<QLineEdit>(c->caixaBoleto);
    // Only bank 745 has its text trimmed, and only for the test on entering. The checks on leaving
    // work on the text as it stands.
    const QString textoCaixa = c->banco == 745 ? caixa->text().trimmed() : caixa->text();
    if (enter) {
        // A lone "!" counts as no code, here and in SetarCodBarraBoleto, so it is not split into
        // fields.
        if (!textoCaixa.isEmpty() && textoCaixa != QLatin1String("!"))
            SetarCodBarraBoleto();
        return;
    }
    // A code needs the payee's bank before it can be left; an empty code may be left without one.
    // Rows with an empty bancoFornecedor name have no such box, so the test is skipped for them.
    // Abort raises EAbort and nothing below runs.
    if (*c->bancoFornecedor && controle<QLineEdit>(c->bancoFornecedor)->text().trimmed().isEmpty()
        && !caixa->text().trimmed().isEmpty()) {
        MessageBox(kInformeBanco, kAdvertencia, MB_ICONWARNING);
        controle(l1(c->bancoFornecedor))->setFocus();
        Abort();
    }
    const int layout = controle<GrupoOpcoes>(c->layoutBoleto)->ItemIndex();
    // The code is verified only for the modalities of modalidadeTestada. With bank 399 and
    // modality "31" it is checked; with any other modality the text passes this point as typed.
    if (modalidadeTestada(*c, texto("MODALIDADE_PAGAMENTO")) && !caixa->text().isEmpty()) {
        if (const std::optional<RecusaCodigo> recusa = VerificaCodigoBoleto(caixa->text(), layout)) {
            MessageDlg(recusa->mensagem, recusa->advertencia ? mtWarning : mtError, {mbOK});
            caixa->setFocus();
            Abort();
        }
        // Bank 33 also keeps the code in CODIGO_BARRA_BOLETO, in bar-code form whichever way it
        // was entered: a digitable line is converted, a bar code is stored as it is. This stands
        // after the check, so a refused code does not get there.
        if (c->banco == 33)
            atribui("CODIGO_BARRA_BOLETO", layout == kLayoutLinhaDigitavel ? ConverteLinhaDigitavelCodigoBarra(caixa->text())
                                                                           : caixa->text());
    }
    // Leaving with a digitable line also splits it into the fields. The call goes one level deep
    // only, because the branch for entering returns before it reaches this point.
    if (layout == kLayoutLinhaDigitavel)
        saidaCodigoBoleto(nome, true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    // The row comes from the paying bank and leiaute_pagfor, not from the box that was left.
    // leiaute_pagfor must therefore already hold the layout read by saidaBancoPagador; without a
    // matching row nothing happens.
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(bancoPagador(), leiaute_pagfor);
    if (!c)
        return;
    const QString codigo = controle<QLineEdit>(c->caixaBoleto)->text();
    if (codigo.isEmpty() || codigo == QLatin1String("!"))
        return;
    const int layout = controle<GrupoOpcoes>(c->layoutBoleto)->ItemIndex();
    // From here on every way out, the refusal with its Abort included, reloads the field grid from
    // the record. The guard is declared before the query, so it is destroyed after it and after
    // the fields are set. A destructor is noexcept and an exception leaving it would end the
    // program, hence RunGuarded around the reload.
    struct Recarrega {
        TF_Titulo_Pagar_Detalhe_Modalidade& t;
        ~Recarrega() { RunGuarded([this] { t.CarregaCamposBoleto(); }); }
    } recarrega{*this};
    TQuery mapa(QStringLiteral("Data_Base"));
    mapa.SQL.SetText(SqlConfigBoleto());
    mapa.ParamByName(QStringLiteral("Id_Tipo_CodBar")).SetValue(valor("ID_TIPO_CODBAR"));
    mapa.ParamByName(QStringLiteral("Tipo")).SetAsInteger(layout);
    mapa.Open();
    // A type and layout without a map leave the record as it is; the guard still reloads the grid.
    if (mapa.IsEmpty())
        return;
    std::vector<CampoBoleto> campos;
    for (mapa.First(); !mapa.Eof(); mapa.Next())
        campos.push_back({mapa.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().toUpper(),
                          mapa.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          mapa.FieldByName(QStringLiteral("POSICAO")).AsInteger(),
                          mapa.FieldByName(QStringLiteral("TAMANHO")).AsInteger()});
    // The splitting itself knows no dataset. It gets the code, the layout and the map, and asks
    // through the lambda whether the target column is a number, so that it can hand back either a
    // value or a text for it.
    const CamposDoCodigo r =
        CamposDoCodigoBoleto(codigo, layout, campos, [this](const QString& coluna) { return numerica(campo(coluna)); });
    if (r.recusa) {
        MessageDlg(r.recusa->mensagem, r.recusa->advertencia ? mtWarning : mtError, {mbOK});
        Abort();
    }
    // The code has been verified by now, so a refusal is shown even for a record that is only
    // being viewed; the values are written only while it is being edited.
    if (!editando())
        return;
    // A mapped column that the record lacks is skipped. A number goes in as a float, an empty text
    // becomes null instead of an empty string, and other text is stored as it came.
    for (const ValorCampoBoleto& v : r.valores) {
        TField* f = campo(v.coluna);
        if (!f)
            continue;
        if (v.valor)
            f->SetAsFloat(v.valor->toDouble());
        else if (v.texto.isEmpty())
            f->Clear();
        else
            f->SetAsString(v.texto);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto()
{
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(bancoPagador(), leiaute_pagfor);
    // Returning here leaves the grid as it was, whereas a type without mapped columns closes it
    // further down.
    if (!c || valor("ID_TIPO_CODBAR").isNull())
        return;
    TQuery campos(QStringLiteral("Data_Base"));
    campos.SQL.SetText(SqlCamposBoleto());
    campos.ParamByName(QStringLiteral("Id_Tipo_CodBar")).SetValue(valor("ID_TIPO_CODBAR"));
    campos.ParamByName(QStringLiteral("Tipo")).SetAsInteger(controle<GrupoOpcoes>(c->layoutBoleto)->ItemIndex());
    campos.Open();
    // Closed before the test for an empty map, so the rows of the former type do not stay on
    // screen. SetaValorCampoBoleto sees the closed grid and writes nothing.
    Q_Grid.Close();
    if (campos.IsEmpty())
        return;
    // One row per mapped column; every text is a bound value.
    QStringList partes;
    std::vector<std::pair<QString, QVariant>> parametros;
    int linha = 0;
    for (campos.First(); !campos.Eof(); campos.Next()) {
        // The count starts at 1 and the same number goes into SqlBoleto and the three parameter
        // names. The second mapped column uses DESCRICAO_CAMPO_2, VALOR_CAMPO_2 and NOME_CAMPO_2,
        // so the parameters of the joined rows do not collide.
        ++linha;
        const QString coluna = campos.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        TField* f = campo(coluna);
        partes << SqlBoleto(linha);
        parametros.emplace_back(QStringLiteral("DESCRICAO_CAMPO_%1").arg(linha),
                                campos.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // A column the record does not have, or one that is null, is passed on as a null value, so
        // its row is still listed.
        parametros.emplace_back(QStringLiteral("VALOR_CAMPO_%1").arg(linha),
                                TextoCampoBoleto(f && !f->IsNull() ? f->Value() : QVariant(), numerica(f)));
        parametros.emplace_back(QStringLiteral("NOME_CAMPO_%1").arg(linha), coluna);
    }
    // UNION ALL keeps every row, where a plain UNION would merge equal ones. The values can be
    // bound only after this line, since the parameter names come from the text.
    Q_Grid.SQL.SetText(partes.join(QStringLiteral(" UNION ALL ")));
    for (const auto& [nome, v] : parametros)
        Q_Grid.ParamByName(nome).SetValue(v);
    // While the flag is up SetaValorCampoBoleto returns at once, so whatever the opening sets off
    // cannot write the freshly loaded values back to the record. It has to come down on an
    // exception too, or the grid would stop writing for good.
    m_carregandoGrade = true;
    try {
        Q_Grid.Open();
    } catch (...) {
        m_carregandoGrade = false;
        throw;
    }
    m_carregandoGrade = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    // Four reasons to write nothing: the grid is being loaded or walked, the record is not being
    // edited, the grid is closed, or it has no rows.
    if (m_carregandoGrade || !editando() || !Q_Grid.Active() || Q_Grid.IsEmpty())
        return;
    const auto copia = [this] {
        const QString coluna = Q_Grid.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        TField* f = coluna.isEmpty() ? nullptr : campo(coluna);
        if (!f)
            return;
        // The record's value is put through the same TextoCampoBoleto that filled the grid, so an
        // untouched row gives equal texts and the record is not marked as changed.
        const QString v = Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
        // Only what differs from the record: a row shown is not a change.
        if (TextoCampoBoleto(f->IsNull() ? QVariant() : f->Value(), numerica(f)) == v)
            return;
        // A blank clears the column to null, for numbers as well, before any conversion is tried.
        if (v.trimmed().isEmpty())
            f->Clear();
        else if (numerica(f))
            f->SetAsFloat(Currency::fromString(v.trimmed()).toDouble());
        else
            f->SetAsString(v);
    };
    if (!todosCampos) {
        copia();
        return;
    }
    // The flag is up while the cursor moves from row to row and down while a row is copied, so a
    // move cannot start another copy. The current row is remembered and restored, and the handler
    // lowers the flag if anything throws.
    m_carregandoGrade = true;
    try {
        const int atual = Q_Grid.RecNo();
        for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) {
            m_carregandoGrade = false;
            copia();
            m_carregandoGrade = true;
        }
        Q_Grid.SetRecNo(atual);
    } catch (...) {
        m_carregandoGrade = false;
        throw;
    }
    m_carregandoGrade = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AlternaEntradaCodigoBarra(const QString& modo)
{
    const int banco = bancoPagador();
    // Only these five banks switch between the two ways of entering a collection code. For all
    // others the call does nothing, whatever their table row holds.
    if (banco != 33 && banco != 41 && banco != 237 && banco != 637 && banco != 756)
        return;
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(banco, QStringLiteral("CNAB 240"));
    if (!c || !*c->caixaArrecadacao)
        return;
    const bool codigo = modo == QLatin1String("B");
    // The two ways exclude each other: "B" opens the bar-code box and locks the four blocks, any
    // other mode does the reverse.
    HabilitaEdicaoCampo(controle(l1(c->caixaArrecadacao)), codigo);
    for (const char* b : c->blocos)
        HabilitaEdicaoCampo(controle(l1(b)), !codigo);
    // The due date may be typed only when the code does not supply one; the issue date of the
    // title goes into that test. The amount stays locked in both modes because
    // saidaCodigoArrecadacao takes it from the code.
    HabilitaEdicaoCampo(controle(l1(c->vencimentoArrecadacao)),
                        !VerificaDataCodigoBarraArrecadacao(texto("CODIGO_BARRA_BOLETO"), dataEmissao()));
    HabilitaEdicaoCampo(controle(l1(c->valorArrecadacao)), false);
}

TDateTime TF_Titulo_Pagar_Detalhe_Modalidade::dataEmissao() const
{
    // Gives 0 when the title's query is closed, has no such column or holds null, so callers need
    // no test of their own.
    TField* f = m_lista.Q_TituloPagar.Active() ? m_lista.Q_TituloPagar.FindField(QStringLiteral("DATA_EMISSAO")) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaCodigoArrecadacao(int banco)
{
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(banco, QStringLiteral("CNAB 240"));
    // The code is read from the record, so it must have been stored there before the call, as
    // saidaBlocoArrecadacao does. An empty code is left alone.
    const QString codigo = texto("CODIGO_BARRA_BOLETO");
    if (!c || codigo.isEmpty())
        return;
    TCodBarFEBRABAN r;
    // On a refusal the record has not been touched yet: the message is shown, the cursor goes back
    // to the code and Abort ends the handler. The writes start below, with the values decoded into
    // r.
    if (const std::optional<RecusaCodigo> recusa = DecodificaCodigoBarra(codigo, dataEmissao(), r)) {
        MessageDlg(recusa->mensagem, recusa->advertencia ? mtWarning : mtError, {mbOK});
        controle(l1(c->caixaArrecadacao))->setFocus();
        Abort();
    }
    if (r.DataVencimento > 0)
        atribui("DATA_VENCIMENTO_BOLETO", r.DataVencimento);
    // The blocks are always rebuilt from the code, also when the user typed the line, so the code,
    // the four blocks and the whole line in the record agree.
    atribui("LINHA_DIGITAVEL_BLOCO1", r.linhaDigitavelBloco1);
    atribui("LINHA_DIGITAVEL_BLOCO2", r.linhaDigitavelBloco2);
    atribui("LINHA_DIGITAVEL_BLOCO3", r.linhaDigitavelBloco3);
    atribui("LINHA_DIGITAVEL_BLOCO4", r.linhaDigitavelBloco4);
    atribui("LINHA_DIGITAVEL_BOLETO",
            r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4);
    if (editando()) {
        campo(QStringLiteral("VALOR"))->SetAsCurrency(r.Valor);
        // Bank 33 holds the amount twice, in VALOR and in VALOR_DOCUMENTO; both take the value of
        // the code.
        if (banco == 33)
            campo(QStringLiteral("VALOR_DOCUMENTO"))->SetAsCurrency(r.Valor);
        if (r.DataVencimento > 0)
            campo(QStringLiteral("DATA_VENCIMENTO_BOLETO"))->SetAsDateTime(r.DataVencimento);
    }
    // A due date above 0 came from the code, and the box is locked. With 0 the code carries none,
    // and the box opens for typing.
    HabilitaEdicaoCampo(controle(l1(c->vencimentoArrecadacao)), !(r.DataVencimento > 0));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaBlocoArrecadacao(int banco, int bloco)
{
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(banco, QStringLiteral("CNAB 240"));
    // The blocks count only in the digitable-line layout. In the bar-code layout
    // saidaCodigoArrecadacao fills them, and checking them on leaving would be pointless.
    if (!c || controle<GrupoOpcoes>(c->layoutArrecadacao)->ItemIndex() != kLayoutLinhaDigitavel)
        return;
    std::array<QString, 4> blocos;
    // The columns count from 1 and the array from 0: i = 0 reads LINHA_DIGITAVEL_BLOCO1. All four
    // are read, whichever one was left.
    for (int i = 0; i < 4; ++i)
        blocos[std::size_t(i)] = texto(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1).toLatin1().constData());
    const BlocoArrecadacao r = VerificaBlocoArrecadacao(blocos, bloco, kLayoutLinhaDigitavel);
    if (r.recusa) {
        MessageDlg(r.recusa->mensagem, r.recusa->advertencia ? mtWarning : mtError, {mbOK});
        QString foco = l1(c->blocos[bloco]);
        // For banks 41 and 637 the box to return to is picked from the wording of the refusal:
        // "Bloco 1" leads to the bar-code box, a text without "12 dígitos" to the first block,
        // anything else to the block just left. Rewording those messages in
        // VerificaBlocoArrecadacao therefore moves the cursor. The other banks go back to the
        // block left.
        if (banco == 41 || banco == 637) {
            if (r.recusa->mensagem.contains(QLatin1String("Bloco 1")))
                foco = l1(c->caixaArrecadacao);
            else if (!r.recusa->mensagem.contains(QLatin1String("12 dígitos")))
                foco = l1(c->blocos[0]);
        }
        if (QWidget* w = controle(foco))
            w->setFocus();
        Abort();
    }
    // An empty code changes nothing. Otherwise it is stored first, because saidaCodigoArrecadacao
    // reads it from the record and then derives the amount, the due date and the blocks from it.
    if (!r.codigoBarra.isEmpty()) {
        atribui("CODIGO_BARRA_BOLETO", r.codigoBarra);
        saidaCodigoArrecadacao(banco);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cliqueLayoutBoleto(const QString& grupo)
{
    auto* g = controle<GrupoOpcoes>(grupo.toLatin1().constData());
    for (const CaixasCodigoBanco& c : TabelaCaixasCodigo()) {
        if (grupo != QLatin1String(c.layoutBoleto))
            continue;
        // The label is found by name, "lblCampo" followed by the box name: the box edtCodBarItau
        // has lblCampoedtCodBarItau. A sheet without such a label is passed over.
        if (auto* rotulo = controle<QLabel>((QByteArray("lblCampo") + c.caixaBoleto).constData()))
            rotulo->setText(g->TextoItem());
        break;
    }
    // The field map depends on the layout, so a change has to reload the grid. For this group that
    // happens through the exit of edBanco, which ends in CarregaCamposBoleto. With no payee bank
    // that exit would warn and abort, so the grid is then loaded directly.
    if (grupo == QLatin1String("rg_Linha_Barra") && !valor("CODIGO_BANCO_FORNECEDOR").isNull())
        executaSaida(QStringLiteral("edBanco"));
    else
        CarregaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraLampada(TComLed&, bool ligado, QLabel* rotulo)
{
    rotulo->setText(TextoLeitorCodBar(ligado));
}

// look-ups

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPesquisas()
{
    for (const Pesquisa& p : kPesquisas) {
        const QString botao = l1(p.botao);
        clique(p.botao, [this, botao] { pesquisa(botao); });
        // The filter on the box is what brings its F3 to eventFilter; without it only the button
        // would open the list.
        controle(l1(p.caixa))->installEventFilter(this);
    }
    saida("DBEdit2", [this] { saidaBancoPagador(); });
    // N: the payee bank boxes of the credit, DOC and DDA sheets.
    for (const char* n : {"edtBanrisulBancoFornecedor", "edtSafraBancoFornecedor", "edtSofisaBancoFornecedor", "DBEdit156"})
        saida(n, [this, n] { saidaBancoConta(l1(n)); });
    for (const char* n : {"DBEdit19", "DBEdit6", "DBEdit115", "dbeCodBancoFornReal", "dbeCodBancoFornUnb",
                          "dbeCodBancoFornCtb", "dbeCodBancoFornItau", "dbeCodBancoFornSantander", "dbeCodBancoForn",
                          "dbeCodBancoFornBradesco"})
        saida(n, [this, n] { saidaBancoConta(l1(n)); });
    // Both exits find their row again by the name captured here, and the exit of the bank box ends
    // by running that of the type box.
    for (const CaixaBancoBoleto& b : kBancosBoleto) {
        const QString banco = l1(b.banco), tipo = l1(b.tipo);
        saida(b.banco, [this, banco] { saidaBancoTitulo(banco); });
        saida(b.tipo, [this, tipo] { saidaTipoCodBar(tipo); });
    }
    for (const char* n : {"dbtCodigoPagamentoItau", "dbtCodigoPagamentoBradesco", "Edt_CodigoPagamentoSicoob",
                          "edtSofisaTributoCodPagamento", "edtBanrisulTributoCodPagamento"})
        saida(n, [this, n] { saidaParametroInss(l1(n)); });
    saida("DBEdit11", [this] { saidaParametroInssHsbc(); });
    saida("dbeFilialCitiBank", [this] { saidaFilialCitiBank(); });

    // The DOC/TED defaults of the Pagfor DOC sheet and of HSBC.
    clique("AdrockRadioGroup2", [this] {
        auto* g = controle<TDBRadioGroup>("AdrockRadioGroup2");
        // Item 1 shows AdrockRadioGroup4, any other item AdrockRadioGroup3, so one of the two is
        // on screen after a click. The exit below relies on it to choose where the cursor goes.
        const bool curta = g->ItemIndex() == 1;
        controle(QStringLiteral("AdrockRadioGroup3"))->setVisible(!curta);
        controle(QStringLiteral("AdrockRadioGroup4"))->setVisible(curta);
    });
    saida("AdrockRadioGroup2", [this] {
        // The default "1" goes only into an empty purpose; one already chosen stays. The exit of
        // DBEdit5 does the same with "20".
        if (texto("FINALIDADE_DOC").trimmed().isEmpty())
            atribui("FINALIDADE_DOC", QStringLiteral("1"));
        for (const char* g : {"AdrockRadioGroup3", "AdrockRadioGroup4"})
            if (mostrado(l1(g)))
                controle(l1(g))->setFocus();
    });
    saida("AdrockRadioGroup3", [this] {
        const QString tipo = texto("TIPO_CONTA").trimmed();
        if (tipo.isEmpty() || tipo == QLatin1String("1") || tipo == QLatin1String("2")) {
            atribui("TIPO_CONTA", QStringLiteral("01"));
            controle(QStringLiteral("AdrockDBRadioGroup1"))->setFocus();
        }
    });
    saida("DBEdit5", [this] {
        if (texto("FINALIDADE_DOC").trimmed().isEmpty())
            atribui("FINALIDADE_DOC", QStringLiteral("20"));
    });
    saida("DBEdit4", [this] {
        if (!texto("RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty())
            atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    });
    // The rule functions take a snapshot of the record from contexto() and return steps; executa
    // carries them out. The rules themselves touch neither the record nor the controls here.
    for (const char* n : {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"})
        saida(n, [this] { executa(SaidaNomeFavorecido(contexto())); });
    saida("AdrockDBDateTimeEdit4", [this] { executa(SaidaHoraConsultaSaldoDoc(contexto())); });
    saida("AdrockDBRadioGroup6", [this] { executa(SaidaTipoContaHsbc(contexto())); });
    saida("cxDBRadioGroup10",
          [this] { executa(SaidaTipoContaDda(contexto(), mostrado(QStringLiteral("cxDBRadioGroup18")))); });

    // The bank registry, opened from the sheets.
    for (const char* n : {"cadBanco", "SpeedButton14", "SpeedButton15", "SpeedButton17", "SpeedButton19", "SpeedButton21",
                          "SpeedButton25", "SpeedButton5", "SpeedButton7", "SpeedButton11", "SpeedButton31",
                          "SpeedButton35", "SpeedButton36", "btnCadastraBancoSafra"})
        clique(n, [this] {
            TF_Banco bancos(this);
            (void)ShowModal(bancos);
        });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisa(const QString& botao)
{
    const Pesquisa* p = nullptr;
    for (const Pesquisa& x : kPesquisas)
        if (botao == QLatin1String(x.botao))
            p = &x;
    if (!p)
        return;
    QWidget* caixa = controle(l1(p->caixa));
    // The box may be locked or on a hidden sheet; then the focus stays where it is and the list
    // opens all the same.
    if (caixa->isEnabled() && caixa->isVisibleTo(this))
        caixa->setFocus();
    TF_PesquisaGlobal dialogo(this);
    // Starting values for the bank lists; the cases below change only what differs. ResultField
    // picks the column of the chosen row that is returned, WordSearch whether the dialog searches
    // by words.
    int resultado = 2;
    bool palavras = true;
    const char* coluna = "CODIGO_BANCO_FORNECEDOR";
    switch (p->lista) {
    case Lista::Banco: dialogo.Query.SQL.SetText(SqlPesquisaBanco()); break;
    case Lista::Pagador:
        dialogo.Query.SQL.SetText(SqlPesquisaBancoPagador());
        coluna = "CODIGO_BANCO_MODALIDADE";
        break;
    case Lista::TipoCodBar: {
        const QVariant banco = valor("CODIGO_BANCO_FORNECEDOR");
        // The types are listed for one bank, so without a payee bank there is nothing to list. The
        // dialog is not opened, and the cursor moves to the bank box that kBancosBoleto pairs with
        // this type box.
        if (banco.isNull()) {
            for (const CaixaBancoBoleto& b : kBancosBoleto)
                if (QLatin1String(p->caixa) == QLatin1String(b.tipo))
                    if (QWidget* w = controle(l1(b.banco)); w && w->isEnabled() && w->isVisibleTo(this))
                        w->setFocus();
            return;
        }
        dialogo.Query.SQL.SetText(SqlPesquisaTipoCodBar());
        dialogo.Query.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco.toInt());
        coluna = "ID_TIPO_CODBAR";
        break;
    }
    case Lista::Inss:
        dialogo.Query.SQL.SetText(SqlPesquisaParametroInss());
        resultado = 1;
        coluna = "CODIGO_PARAMETRO_PAG_INSS";
        break;
    case Lista::GpsTipo:
        dialogo.Query.SQL.SetText(SQL_TipoDocUnb);
        // The two GPS look-ups show the same list and differ in what they take from it: result
        // field 3 goes to TIPO_DOCUMENTO, and result field 1 in the next case to
        // CODIGO_RECEITA_TRIBUTO.
        resultado = 3;
        palavras = false;
        coluna = "TIPO_DOCUMENTO";
        break;
    case Lista::GpsCodigo:
        dialogo.Query.SQL.SetText(SQL_TipoDocUnb);
        resultado = 1;
        palavras = false;
        coluna = "CODIGO_RECEITA_TRIBUTO";
        break;
    case Lista::Filial:
        dialogo.Query.SQL.SetText(SQL_FilialCitiBank);
        resultado = 1;
        palavras = false;
        coluna = "CODIGO_FILIAL";
        break;
    }
    dialogo.ResultField = resultado;
    dialogo.WordSearch = palavras;
    const QVariant escolha = dialogo.Open();
    // A dialog closed without a choice, or a record that is not being edited, leaves everything as
    // it was, and the exit is not run.
    if (!escolha.isValid() || escolha.isNull() || !editando())
        return;
    // The choices of the three fixed lists are stored as text, because a conversion to a number
    // would drop leading zeros: "0012" would become 12. The other lists return numeric keys.
    const bool texto = p->lista == Lista::GpsTipo || p->lista == Lista::GpsCodigo || p->lista == Lista::Filial;
    atribui(coluna, texto ? QVariant(escolha.toString()) : QVariant(escolha.toLongLong()));
    // The value was set by code, so the user has not left the box. Its exit is run by hand to
    // fetch the names and defaults that depend on the new value.
    if (p->saida)
        executaSaida(l1(p->saida));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() { saidaBancoPagador(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaBancoPagador()
{
    const int banco = bancoPagador();
    // With no paying bank nothing is looked up and leiaute_pagfor keeps its value; only the sheets
    // are arranged again.
    if (banco != 0) {
        if (editando()) {
            const QVariant padrao = contexto().bancoFavorecidoTitulo();
            // The payee bank the user has is his: only an empty one takes
            // the title's default, on a new row and on one being edited.
            if (padrao.isValid() && !padrao.isNull() && valor("CODIGO_BANCO_FORNECEDOR").isNull() && !favorecidoTravado())
                atribui("CODIGO_BANCO_FORNECEDOR", padrao);
            const QVariant favorecido = valor("CODIGO_BANCO_FORNECEDOR");
            // The payee bank's name is rewritten even if its code did not change, so name and code
            // match; without a code the name becomes empty.
            atribui("BANCO_CREDITO", favorecido.isNull() ? QString() : nomeBanco(favorecido));
        }
        // The condition limits both look-ups to banks with an electronic payment file. A bank that
        // exists but has none yields no layout and ends in the "not found" message below.
        const QString condicao = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
        atribui("BANCO_MODALIDADE", PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                   QStringLiteral("CODIGO_BANCO"), condicao, banco));
        // Later steps read this member instead of asking the database again: the boleto boxes in
        // SetarCodBarraBoleto and CarregaCamposBoleto and the target of the bar-code reader are
        // chosen by it. It therefore has to be set before MostraTabBanco runs.
        leiaute_pagfor = PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                        QStringLiteral("CODIGO_BANCO"), condicao, banco)
                             .toString();
        if (leiaute_pagfor.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), mtError, {mbOK});
            for (const char* aba : {"TabBrasil", "TabSantander", "TabBradesco", "TabBradescoCNAB240", "TabItau", "TabReal",
                                    "TabHSBC", "TabUnibanco", "TabCitibank", "TbSSicoob", "tabSafra"})
                mostraFolha(controle(l1(aba)), false);
            // Abort keeps MostraTabBanco from running, which comes next and would arrange the
            // sheets for a bank without a layout.
            Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaBancoConta(const QString& caixa)
{
    const QVariant banco = valor("CODIGO_BANCO_FORNECEDOR");
    const bool definido = !banco.isNull();
    // On these four sheets an empty box may be left freely, while an unknown bank empties the name
    // and aborts. The sheets further down show or clear the name without aborting.
    if (caixa == QLatin1String("edtBanrisulBancoFornecedor") || caixa == QLatin1String("edtSafraBancoFornecedor")
        || caixa == QLatin1String("edtSofisaBancoFornecedor") || caixa == QLatin1String("DBEdit156")) {
        if (controle<QLineEdit>(caixa.toLatin1().constData())->text().trimmed().isEmpty())
            return;
        const QString nome = nomeBanco(banco);
        if (nome.isEmpty()) {
            MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), mtError, {mbOK});
            atribui("BANCO_CREDITO", {});
            Abort();
        }
        atribui("BANCO_CREDITO", nome);
        return;
    }
    if (caixa == QLatin1String("DBEdit19") || caixa == QLatin1String("DBEdit6") || caixa == QLatin1String("DBEdit115")) {
        // On this sheet an empty or zero bank leaves the name already in the record as it is.
        if (caixa == QLatin1String("DBEdit6") && (!definido || banco.toInt() == 0))
            return;
        try {
            // The name is only for display, so a failed look-up is swallowed and the former name
            // stays. EAbort is let through, since it means that the action has been cancelled.
            atribui("BANCO_CREDITO", definido ? nomeBanco(banco) : QString());
        } catch (const EAbort&) {
            throw;
        } catch (...) {
        }
        // The panel shows only for a known payee bank other than 237: 341 shows it, while 237 or
        // an empty box hides it.
        if (caixa == QLatin1String("DBEdit115"))
            controle(QStringLiteral("Panel14"))->setVisible(definido && banco.toInt() != 237);
        return;
    }
    if (caixa == QLatin1String("dbeCodBancoForn")) {
        if (!definido)
            return;
        atribui("BANCO_CREDITO", nomeBanco(banco));
        if (banco.toInt() == 1)
            atribui("CODIGO_COMPENSACAO", {});
        return;
    }
    atribui("BANCO_CREDITO", definido ? QVariant(nomeBanco(banco)) : QVariant());
    // The message and the focus are all that happens: there is no Abort, so the code that called
    // the exit goes on.
    if (caixa == QLatin1String("dbeCodBancoFornBradesco") && texto("BANCO_CREDITO").isEmpty()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, {mbOK});
        controle(caixa)->setFocus();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaBancoTitulo(const QString& caixa)
{
    const CaixaBancoBoleto* b = nullptr;
    for (const CaixaBancoBoleto& x : kBancosBoleto)
        if (caixa == QLatin1String(x.banco))
            b = &x;
    if (!b)
        return;
    const QVariant banco = valor("CODIGO_BANCO_FORNECEDOR");
    auto* rotulo = controle<QLabel>(b->rotulo);
    // As with the account boxes, a failed look-up of the name is swallowed and the label keeps its
    // text, but an EAbort goes on to the caller.
    try {
        rotulo->setText(banco.isNull() ? QString() : nomeBanco(banco));
    } catch (const EAbort&) {
        throw;
    } catch (...) {
    }
    if (b->b1 && rotulo->text().isEmpty() && !banco.isNull()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, {mbOK});
        controle(caixa)->setFocus();
    }
    const QString digitado = controle<QLineEdit>(b->banco)->text().trimmed();
    // NovoCodBanco is the last bank handled. If it was 341, leaving the box with 341 again keeps
    // the type the user chose; typing 237 fetches the default type of 237. A row without a type
    // takes the default in either case.
    if ((!digitado.isEmpty() && digitado.toDouble() != NovoCodBanco) || valor("ID_TIPO_CODBAR").isNull()) {
        NovoCodBanco = banco.toDouble();
        const int padrao = PegaTipoCodBarPadrao(banco.toInt());
        // PegaTipoCodBarPadrao gives 0 for a bank without a default, and the type then stays as it
        // is.
        if (padrao > 0)
            atribui("ID_TIPO_CODBAR", padrao);
    }
    // This refreshes the description of the type and the field grid. With no payee bank it warns
    // and aborts, so nothing may be placed after it that has to run in that case.
    saidaTipoCodBar(l1(b->tipo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaTipoCodBar(const QString& caixa)
{
    const CaixaBancoBoleto* b = nullptr;
    for (const CaixaBancoBoleto& x : kBancosBoleto)
        if (caixa == QLatin1String(x.tipo))
            b = &x;
    if (!b)
        return;
    const QVariant banco = valor("CODIGO_BANCO_FORNECEDOR");
    // The type belongs to a bank, so without one the exit stops here: the cursor goes to the bank
    // box if it can take it, and Abort leaves the grid untouched.
    if (banco.isNull()) {
        MessageBox(kInformeBanco, kAdvertencia, MB_ICONWARNING);
        if (QWidget* w = controle(l1(b->banco)); w->isEnabled() && w->isVisibleTo(this))
            w->setFocus();
        Abort();
    }
    auto* rotulo = controle<QLabel>(b->rotuloTipo);
    // The type is searched together with its bank, for example "Codigo_Banco = 341", so an id
    // registered for another bank does not bring up its description.
    const auto descricao = [&] {
        const QVariant id = valor("ID_TIPO_CODBAR");
        rotulo->setText(id.isNull() ? QString()
                                    : PegaValorCampo(QStringLiteral("ZELVA_FIN.TIPO_CODBAR"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("Id_Tipo_CodBar"),
                                                     QStringLiteral("Codigo_Banco = %1").arg(banco.toInt()), id)
                                          .toString());
    };
    // Where the flag is set, a failed look-up leaves the old label and the grid below is still
    // loaded. Where it is not, the exception leaves the function before the grid is reached.
    if (b->ignoraErroTipo) {
        try {
            descricao();
        } catch (const EAbort&) {
            throw;
        } catch (...) {
        }
    } else {
        descricao();
    }
    CarregaCamposBoleto();
}

int TF_Titulo_Pagar_Detalhe_Modalidade::PegaTipoCodBarPadrao(int banco)
{
    // No row or a null turns into 0, which the caller takes as "no default".
    return PegaValorConsulta(SqlTipoCodBarPadrao(), {{QStringLiteral("CODIGO_BANCO"), banco}}).toInt();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaParametroInss(const QString&)
{
    const QVariant codigo = valor("CODIGO_PARAMETRO_PAG_INSS");
    // An empty or zero code leaves the id and the description untouched and shows no message.
    if (codigo.isNull() || codigo.toInt() == 0)
        return;
    try {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.SetText(SqlParametroInss());
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetAsInteger(codigo.toInt());
        q.Open();
        if (!q.IsEmpty()) {
            atribui("ID_PARAMETRO_PAGAMENTO_INSS", q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Value());
            atribui("DESCRICAO_PARAMETRO_PAG_INSS", q.FieldByName(QStringLiteral("DESCRICAO")).Value());
            return;
        }
    } catch (const EDatabaseError&) {
        return;
    }
    MessageDlg(QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"), mtError, {mbOK});
    // The id and the description are emptied so that those of an earlier code do not stay beside
    // the unknown one. There is no Abort, so the box can still be left.
    atribui("ID_PARAMETRO_PAGAMENTO_INSS", {});
    atribui("DESCRICAO_PARAMETRO_PAG_INSS", {});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaParametroInssHsbc()
{
    const QVariant codigo = valor("CODIGO_PARAMETRO_PAG_INSS");
    if (codigo.isNull() || codigo.toInt() == 0)
        return;
    try {
        // The parameter is read one column at a time, both by the same code. The id is written
        // only when one is found, and a database error ends the exit without a message.
        const auto le = [&](const char* coluna) {
            return PegaValorCampo(QStringLiteral("ZELVA_RH.PARAMETRO_PAGAMENTO_INSS"), l1(coluna), QStringLiteral("CODIGO"),
                                  QString(), codigo);
        };
        atribui("DESCRICAO_PARAMETRO_PAG_INSS", le("DESCRICAO"));
        const QVariant id = le("ID_PARAMETRO_PAGAMENTO_INSS");
        if (id.isValid() && !id.isNull())
            atribui("ID_PARAMETRO_PAGAMENTO_INSS", id);
    } catch (const EDatabaseError&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaFilialCitiBank()
{
    auto* rotulo = controle<QLabel>("lblFilialCitiBank");
    const QString filial = texto("CODIGO_FILIAL").trimmed();
    if (!registro().Active() || filial.isEmpty()) {
        rotulo->clear();
        return;
    }
    // The fixed branch list is wrapped as a subquery and the code is bound to it. The quotes
    // around the column names are needed, because they are written in mixed case and with an
    // accent.
    rotulo->setText(PegaValorConsulta(QStringLiteral("select /*PRG #6018 */ \"Filial\" from (") + SQL_FilialCitiBank
                                          + QStringLiteral(") where \"Código\" = :codigo_filial"),
                                      {{QStringLiteral("codigo_filial"), filial}})
                        .toString());
}

// supplier

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (MessageDlg(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                  "cadastro do fornecedor?"),
                   mtInformation, mbYesNo)
        != mrYes)
        return;
    // What the user typed last is what goes: the toolbar takes no focus, so
    // the box he is in has not been left.
    if (editando())
        ExecutaOnExit();
    // Changing a supplier is a right of its own, whatever this screen allows.
    if (PegaValorConsulta(SqlDireitoAlterarFornecedor()).toInt() != 1) {
        MessageDlg(QStringLiteral("Você não tem permissão para alterar o cadastro de fornecedores."), mtWarning, {mbOK});
        return;
    }
    // The supplier is that of the title; the modality row supplies only the bank data or the key.
    const QVariant codigoFornecedor = contexto().titulo(QStringLiteral("CODIGO_FORNECEDOR"));
    const int banco = bancoPagador();
    const QString modalidade = texto("MODALIDADE_PAGAMENTO");
    try {
        // For these four banks, modalities 45 and 47 send the PIX key and nothing else: the branch
        // returns before the account update. Every other combination updates the bank, branch and
        // account.
        if ((banco == 341 || banco == 237 || banco == 41 || banco == 637)
            && (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"))) {
            // The key is checked again here, because the one in the record need not have passed
            // through the exit of its box. What is written is the key as returned by the check,
            // not the text of the record.
            const ChavePixVerificada chave =
                VerificaChavePix(TipoChavePixDoValor(texto("TIPO_CHAVE")), texto("CHAVE_PIX"));
            if (chave.recusa) {
                MessageDlg(*chave.recusa, mtError, {mbOK});
                // The throw leads to the outer handler, which shows its own message and aborts, so
                // neither the update nor the audit entry takes place.
                throw Exception(*chave.recusa);
            }
            try {
                TQuery q(QStringLiteral("Data_Base"));
                q.SQL.SetText(SqlAtualizaPixFornecedor());
                q.ParamByName(QStringLiteral("tipo_chave")).SetAsString(texto("TIPO_CHAVE"));
                q.ParamByName(QStringLiteral("chave_pix")).SetAsString(chave.chave);
                q.ParamByName(QStringLiteral("fornecedor")).SetValue(codigoFornecedor);
                q.ExecSQL();
            } catch (const EDatabaseError& e) {
                MessageDlg(QStringLiteral("Erro ao atualizar os dados do fornecedor. (") + e.Message() + u')', mtError,
                           {mbOK});
                return;
            }
            // Reached only after the statement succeeded: the failure above returns first, so the
            // log holds no change that was not made.
            GravaLogAuditoria(QStringLiteral("Fornecedor %1: tipo de chave PIX %2, chave %3")
                                  .arg(codigoFornecedor.toString(), texto("TIPO_CHAVE"), chave.chave),
                              QStringLiteral("ALTERACAO"), objectName());
            return;
        }
        AtualizaDadosBancariosFornecedor();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do fornecedor! (") + e.Message() + u')',
                   mtWarning, {mbOK});
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaDadosBancariosFornecedor()
{
    const QVariant codigoFornecedor = contexto().titulo(QStringLiteral("CODIGO_FORNECEDOR"));
    try {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.SetText(SqlAtualizaContaFornecedor());
        // The codes and the account number are bound as the record's values, a null included,
        // while the two check digits go as text.
        q.ParamByName(QStringLiteral("banco")).SetValue(valor("CODIGO_BANCO_FORNECEDOR"));
        q.ParamByName(QStringLiteral("agencia")).SetValue(valor("CODIGO_AGENCIA_FORNECEDOR"));
        q.ParamByName(QStringLiteral("digito_agencia")).SetAsString(texto("DIGITO_AGENCIA_FORNECEDOR"));
        q.ParamByName(QStringLiteral("conta")).SetValue(valor("CONTA_CORRENTE_FORNECEDOR"));
        q.ParamByName(QStringLiteral("digito_conta")).SetAsString(texto("DIGITO_CONTA_FORNECEDOR"));
        q.ParamByName(QStringLiteral("fornecedor")).SetValue(codigoFornecedor);
        q.ExecSQL();
    } catch (const EDatabaseError& e) {
        MessageDlg(QStringLiteral("Erro ao atualizar os dados do fornecedor. (") + e.Message() + u')', mtError, {mbOK});
        // Returning here skips both the audit entry and the confirmation, so "Dados atualizados!"
        // appears only after a completed update.
        return;
    }
    GravaLogAuditoria(QStringLiteral("Fornecedor %1: banco %2, agência %3-%4, conta %5-%6")
                          .arg(codigoFornecedor.toString(), texto("CODIGO_BANCO_FORNECEDOR"),
                               texto("CODIGO_AGENCIA_FORNECEDOR"), texto("DIGITO_AGENCIA_FORNECEDOR"),
                               texto("CONTA_CORRENTE_FORNECEDOR"), texto("DIGITO_CONTA_FORNECEDOR")),
                      QStringLiteral("ALTERACAO"), objectName());
    MessageDlg(QStringLiteral("Dados atualizados!"), mtWarning, {mbOK});
}

// PIX

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPix()
{
    for (const GrupoChave& g : kChaves) {
        const QString grupo = l1(g.grupo), caixa = l1(g.caixa);
        // The filter lets eventFilter judge each key typed into the box; the exit wired below
        // checks the complete key.
        controle(caixa)->installEventFilter(this);
        // At this point no kind is known, so the limit is the one for "none". tipoChaveMudou sets
        // the proper one once a kind is chosen.
        controle<TDBEdit>(g.caixa)->setMaxLength(TamanhoMaximoChavePix(TipoChavePix::Nenhum));
        m_cliques.insert(grupo, [this, grupo] { tipoChaveMudou(grupo); });
        auto* r = controle<TDBRadioGroup>(g.grupo);
        for (int i = 0; i < r->Items().size(); ++i)
            ConnectHandler(r->Button(i), &QAbstractButton::clicked, this, [this, grupo] { tipoChaveMudou(grupo); });
        saida(g.caixa, [this, grupo, caixa] { (void)saidaChavePix(grupo, caixa); });
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoChaveMudou(const QString& grupo)
{
    for (const GrupoChave& g : kChaves) {
        if (grupo != QLatin1String(g.grupo))
            continue;
        auto* r = controle<TDBRadioGroup>(g.grupo);
        // The new kind goes into the record first, since the steps that follow, and the check
        // before the supplier update, work with the kind stored there.
        if (r->Modified() && editando())
            r->UpdateRecord();
        // The limit follows the kind now selected in the group, so a longer key cannot be typed
        // after the change.
        controle<TDBEdit>(g.caixa)->setMaxLength(TamanhoMaximoChavePix(TipoChavePixDoItem(r->ItemIndex())));
        if (g.limpaAoMudar)
            atribui("CHAVE_PIX", {});
        if (grupo == QLatin1String("ckb_Banrisul_tipo_chave_pix"))
            cliqueTipoChaveBanrisul();
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::saidaChavePix(const QString& grupo, const QString& caixa)
{
    auto* r = controle<TDBRadioGroup>(grupo.toLatin1().constData());
    auto* e = controle<TDBEdit>(caixa.toLatin1().constData());
    // The key is checked against the kind shown in the group, and the result carries the key in
    // the form in which it is to be stored.
    const ChavePixVerificada v = VerificaChavePix(TipoChavePixDoItem(r->ItemIndex()), e->text());
    if (v.recusa) {
        MessageDlg(*v.recusa, mtError, {mbOK});
        if (e->isEnabled() && e->isVisibleTo(this))
            e->setFocus();
        // A refusal always ends in Abort, so true is the only value this function returns.
        Abort();
    }
    // The record is written only if the checked key differs, so passing through the box does not
    // count as a change.
    if (v.chave != texto("CHAVE_PIX"))
        atribui("CHAVE_PIX", v.chave);
    return true;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit()
{
    (void)saidaChavePix(QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cliqueTipoChaveBanrisul()
{
    auto* g = controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
    // Whether the payee's account may be typed depends on the group being enabled and on the kind
    // chosen. The five boxes and the button of the bank list follow that one answer together.
    const bool editavel = ContaFavorecidoEditavelBanrisul(g->isEnabled(), TipoChavePixDoItem(g->ItemIndex()));
    for (const char* c : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        HabilitaEdicaoCampo(controle(l1(c)), editavel);
    controle(QStringLiteral("btnBanrisulBancoFornecedor"))->setEnabled(editavel);
}

// forms of launch

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaFormasLancamento()
{
    for (ComboFormaLancamento combo : kCombos) {
        auto* c = controle<TDBComboBox>(NomeComboFormaLancamento(combo).toLatin1().constData());
        // QComboBox emits activated only for a choice of the user, not when code sets the index,
        // so showing a record does not run the steps of the launch form.
        ConnectHandler(c, &QComboBox::activated, this, [this, combo] { mudancaFormaLancamento(int(combo)); });
        if (combo == ComboFormaLancamento::BradescoPagfor || combo == ComboFormaLancamento::Hsbc
            || combo == ComboFormaLancamento::Brasil) {
            // The name in the set and the filter on the combo work together: eventFilter receives
            // the keys because of the second and drops them because of the first.
            m_descartaTeclas.insert(c->objectName());
            c->installEventFilter(this);
        }
    }
    for (const char* n : {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade", "DBLkC_ModalidadeSicoob"}) {
        auto* c = controle<TDBLookupComboBox>(n);
        const QString nome = l1(n);
        ConnectHandler(c, &QComboBox::activated, this, [this, nome] { mudancaModalidadeConsulta(nome); });
    }
    for (const char* n : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"}) {
        auto* r = controle<TDBRadioGroup>(n);
        for (int i = 0; i < r->Items().size(); ++i)
            ConnectHandler(r->Button(i), &QAbstractButton::clicked, this, [this, r] { cliqueCamaraBanrisul(r); });
    }
    for (const char* n : {"ckPagFGTSBB", "ckPagFGTSReal", "CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2"}) {
        auto* c = controle<TDBCheckBox>(n);
        ConnectHandler(c, &QAbstractButton::clicked, this, [this, c] {
            if (!editando())
                return;
            // The box is written to the record before contexto() is built, because the rule reads
            // the record and would otherwise work with the former tick.
            c->UpdateRecord();
            executa(MudancaPagamentoFgts(contexto()));
        });
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mudancaFormaLancamento(int combo)
{
    const auto qual = ComboFormaLancamento(combo);
    auto* c = controle<TDBComboBox>(NomeComboFormaLancamento(qual).toLatin1().constData());
    // The choice goes into the record before the steps are worked out, so contexto() already sees
    // the new form of launch.
    if (editando())
        c->UpdateRecord();
    executa(PassosFormaLancamento(qual, c->currentIndex(), contexto()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mudancaModalidadeConsulta(const QString& nome)
{
    auto* c = controle<TDBLookupComboBox>(nome.toLatin1().constData());
    if (editando()) {
        c->UpdateRecord();
        // The description is stored as the text shown beside the code, so it has to be taken after
        // the choice has been made. The screen is arranged again even when the record is not being
        // edited.
        atribui("DESCRICAO_MODALIDADE", c->currentText());
    }
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cliqueCamaraBanrisul(QWidget*)
{
    auto* banrisul = controle<TDBRadioGroup>("rgpBanrisulCamaraCompensacao");
    const CliqueCamara r = CliqueCamaraCompensacao(contexto(), banrisul->isEnabled(), banrisul->ItemIndex());
    // The steps are carried out before the refusal is dealt with, so those the rule returned take
    // effect even when the click is then undone.
    executa(r.passos);
    if (r.aborta) {
        // The group goes back to the record's value.
        for (const char* n : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
            if (auto* g = controle<TDBRadioGroup>(n); g->Field())
                g->SetValues(g->Values());
        Abort();
    }
}

// reader

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar()
{
    // The qualifier picks the free function of the same name; without it the name would find this
    // member. The settings are read by the lambda, for this company and the station name in
    // capitals.
    zelva::ConfiguraLeitorCodBar(ComPortLeitor, ComDataPacketLeitor, [this] {
        return LeParametrosLeitor(Q_ParametroPerifericos, PegaEmpresa(), PegaNomeEstacao().toUpper());
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    try {
        // The port is closed for the setup dialog and opened again afterwards if the dialog did
        // not do so itself. A port that fails to open is not reported, so the editor stays usable
        // without a reader; only an EAbort goes on.
        if (ComPortLeitor.Connected())
            ComPortLeitor.Close();
        (void)ComPortLeitor.ShowSetupDialog();
        if (!ComPortLeitor.Connected())
            ComPortLeitor.Open();
    } catch (const EAbort&) {
        throw;
    } catch (...) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& pacote)
{
    if (!registro().Active())
        return;
    const int banco = bancoPagador();
    const QString modalidade = texto("MODALIDADE_PAGAMENTO");
    // The reading is placed by bank, modality and layout. When the delivery returns false nothing
    // is copied to the record.
    if (!EntregaLeituraCodBar(*this, pacote, banco, modalidade, leiaute_pagfor))
        return;
    // A box bound to the record: the code is the record's at once.
    const QString nome = CaixaLeituraCodBar(banco, modalidade, leiaute_pagfor);
    // Text put in a box by code does not pass through its exit. The copy is made only for a box
    // that has a field and while the record is being edited.
    if (auto* e = controle<TDBEdit>(nome.toLatin1().constData()); e && e->Field() && editando())
        e->Field()->SetAsString(e->text());
}

}  // namespace zelva
