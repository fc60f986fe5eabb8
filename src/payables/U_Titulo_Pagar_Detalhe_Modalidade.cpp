/*
 * Runs the window that edits one payment modality of a payable title, with a tab page per paying
 * bank. The row belongs to the title editor's query and the title to the list's query, so both
 * forms must outlive this window. FormShow picks the bank's tab, and ConfiguraTelaModalidade then
 * asks rule functions outside the class for lists of steps; executa carries these out on controls
 * looked up by object name. contexto() is how those rules read the row, the title and the
 * supplier. Saving goes through B_GravaClick and Grava, and the end of the code registers a
 * demonstration instance.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "payables/ArranjoModalidade.h"
#include "payables/CodigoBarrasFebraban.h"
#include "payables/FormaLancamento.h"
#include "payables/LeituraCodBar.h"
#include "payables/ModalidadeBancosConsulta.h"
#include "payables/ModalidadeSql.h"
#include "payables/TituloPagarDemonstracao.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

// The bank tabs of PageControl1 and the paying bank each belongs to; the
// two Bradesco tabs by the layout.
struct AbaBanco {
    const char* aba;
    int banco;
    int cnab240;  // -1: any layout; 0: not "CNAB 240"; 1: "CNAB 240"
};
// MostraTabBanco walks this table and shows the rows that match bank and layout. Bank 237 with
// layout "CNAB 240" matches only the row marked 1; with another layout, or an empty one, only the
// row marked 0. A bank that is not listed gets no tab.
const AbaBanco kAbas[] = {
    {"TabBrasil", 1, -1},      {"TabSantander", 33, -1}, {"tabBanrisul", 41, -1}, {"TabBradesco", 237, 0},
    {"TabBradescoCNAB240", 237, 1}, {"TabItau", 341, -1}, {"TabReal", 356, -1},   {"TabHSBC", 399, -1},
    {"TabUnibanco", 409, -1},  {"tabSafra", 422, -1},    {"tabSofisa", 637, -1},  {"TabCitibank", 745, -1},
    {"TbSSicoob", 756, -1},
};

}  // namespace

// groups

GrupoOpcoes::GrupoOpcoes(const QString& titulo, const QStringList& itens, QWidget* parent) : QGroupBox(titulo, parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        l->addWidget(b);
        // The button's id is its position in the list, so SetItemIndex, Button and ItemIndex can
        // all speak in item numbers.
        m_botoes.addButton(b, i);
    }
    // idClicked comes from a user's click, not from setChecked, so SetItemIndex can preset an item
    // without running OnClick.
    connect(&m_botoes, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            RunGuarded(OnClick);
    });
}

void GrupoOpcoes::SetItemIndex(int item)
{
    // An index without a button, such as -1, leaves the group with nothing selected.
    if (QAbstractButton* b = m_botoes.button(item)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared and then restored.
    m_botoes.setExclusive(false);
    for (QAbstractButton* b : m_botoes.buttons())
        b->setChecked(false);
    m_botoes.setExclusive(true);
}

QString GrupoOpcoes::TextoItem() const
{
    QAbstractButton* b = m_botoes.checkedButton();
    return b ? b->text() : QString();
}

void CaixaCodigo::focusOutEvent(QFocusEvent* event)
{
    // Qt's own handling comes first. Switching to another window or opening a popup such as the
    // context menu also takes the focus, but the user has not left the field, so OnExit does not
    // run then.
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || !OnExit)
        return;
    RunGuarded(OnExit);
}

void CaixaCodigo::keyPressEvent(QKeyEvent* event)
{
    // With OnEnter set, the key ends here: QLineEdit emits no returnPressed, and the event does
    // not travel on to a default button of the window. Without OnEnter, Enter behaves as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnEnter) {
        RunGuarded(OnEnter);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// the form

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe& detalhe,
                                                                       TF_Titulo_Pagar& lista, QWidget* parent)
    : TF_DetailGrid2(parent),
      Q_Grid(QStringLiteral("Data_Base")),
      DS_Grid(&Q_Grid),
      Q_EmpresaLocal(QStringLiteral("Data_Base")),
      Q_ModalidadePagFor(QStringLiteral("Data_Base")),
      Q_FinalidadeDocPagto(QStringLiteral("Data_Base")),
      Q_CompTipoServicoPagto(QStringLiteral("Data_Base")),
      Q_FinalidadeTedPagto(QStringLiteral("Data_Base")),
      DS_ModalidadePagFor(&Q_ModalidadePagFor),
      DS_FinalidadeDocPagto(&Q_FinalidadeDocPagto),
      DS_CompTipoServicoPagto(&Q_CompTipoServicoPagto),
      DS_FinalidadeTedPagto(&Q_FinalidadeTedPagto),
      Q_ParametroPerifericos(QStringLiteral("Data_Base")),
      m_detalhe(detalhe),
      m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(QStringLiteral("Modalidade de Pagamento"));

    // The boleto field grid lives in memory: its update object writes nothing.
    Q_Grid.CachedUpdates = true;
    Q_Grid.UpdateObject = &Upd_Grid;
    Upd_Grid.InsertSQL.Add(QStringLiteral("/* the boleto field grid is never saved */"));
    Upd_Grid.ModifySQL.Add(QStringLiteral("/* the boleto field grid is never saved */"));
    Upd_Grid.DeleteSQL.Add(QStringLiteral("/* the boleto field grid is never saved */"));
    Q_Grid.AfterScroll = [this](TQuery&) { SetaValorCampoBoleto(false); };
    Q_Grid.BeforeScroll = [this](TQuery&) { SetaValorCampoBoleto(false); };
    // Abort throws before the insert takes place, so the grid cannot gain a row through the
    // dataset's insert.
    Q_Grid.BeforeInsert = [](TQuery&) { Abort(); };

    // Only the texts are set here. The company query gets its parameter in ConfiguraTelaModalidade
    // and the four bank lookups get theirs in AbreConsultasBanco, each just before opening.
    Q_EmpresaLocal.SQL.SetText(SqlEmpresaLocal());
    Q_ModalidadePagFor.SQL.SetText(SqlModalidadePagFor());
    Q_FinalidadeDocPagto.SQL.SetText(SqlFinalidadeDocPagto());
    Q_CompTipoServicoPagto.SQL.SetText(SqlCompTipoServicoPagto());
    Q_FinalidadeTedPagto.SQL.SetText(SqlFinalidadeTedPagto());
    Q_ParametroPerifericos.SQL.SetText(SqlParametroPerifericos());

    ComPortLeitor.Settings = ConfiguracaoLeitorCodBar();
    ComDataPacketLeitor.SetComPort(&ComPortLeitor);
    ComDataPacketLeitor.OnPacket = [this](TComDataPacket&, const QString& pacote) {
        RunGuarded([&] { ComDataPacketLeitorPacket(pacote); });
    };

    B_AtualizaCadForn = criaBotao(ToolBar1, "B_AtualizaCadForn", QStringLiteral("&Atualizar Fornecedor"),
                                  QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"),
                                  QSize(130, 26), B_Sair);
    B_Leitor = criaBotao(ToolBar1, "B_Leitor", QStringLiteral("&Leitor"),
                         QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"), QSize(67, 26),
                         B_Sair);
    monta();
    ligaEventos();
    setDesignSize(QSize(1010, 700));
    // Called from the constructor, this reaches the FormCreate of this class even when a derived
    // object is being built; an override further down would not run.
    FormCreate();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The packet handler captures this, so the port is closed while the members are still alive.
    ComPortLeitor.Close();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    SQL_TipoDocUnb = SqlTipoDocUnb();
    SQL_FilialCitiBank = SqlFilialCitiBank();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::registra(QWidget* w)
{
    // Unnamed widgets cannot be the target of a step and are left out. A second widget with the
    // same name would replace the first, so names must be unique across the bank tabs.
    if (w && !w->objectName().isEmpty())
        m_controles.insert(w->objectName(), w);
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::controle(const QString& nome) const
{
    // Null for an unknown name. executa tolerates that, but FormShow, MostraTabBanco and Grava use
    // the result directly, so the names they list must have been registered.
    return m_controles.value(nome, nullptr);
}

TQuery& TF_Titulo_Pagar_Detalhe_Modalidade::registro() const { return m_detalhe.Q_Titulo_Modalidade; }

TField* TF_Titulo_Pagar_Detalhe_Modalidade::campo(const QString& coluna) const
{
    // Null when the modality query is closed or lacks the column. The name is upper-cased, so
    // callers may write it in either case.
    return registro().Active() ? registro().FindField(coluna.toUpper()) : nullptr;
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::valor(const char* coluna) const
{
    // A closed query, a missing column and a null field all give the same invalid QVariant;
    // callers cannot tell them apart.
    TField* f = campo(l1(coluna));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::texto(const char* coluna) const
{
    TField* f = campo(l1(coluna));
    return f ? f->AsString() : QString();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::editando() const
{
    return registro().Active() && (registro().State() == dsEdit || registro().State() == dsInsert);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::atribui(const char* coluna, const QVariant& v)
{
    // Outside edit and insert the call does nothing, so a set-up run on a row that is merely
    // browsed leaves its data alone. An invalid or null value clears the field, which is how
    // atribui(c, {}) is used in FormShow.
    if (!editando())
        return;
    if (TField* f = campo(l1(coluna))) {
        if (!v.isValid() || v.isNull())
            f->Clear();
        else
            f->SetValue(v);
    }
}

int TF_Titulo_Pagar_Detalhe_Modalidade::bancoPagador() const
{
    // 0 stands for a missing bank code; no entry of kAbas has it, so no bank tab is shown.
    return CodigoBanco(valor("CODIGO_BANCO_MODALIDADE")).value_or(0);
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::fornecedor(const QString& coluna) const
{
    // A title without a supplier returns an empty value before any lookup is made.
    TField* f = m_lista.Q_TituloPagar.Active() ? m_lista.Q_TituloPagar.FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    if (!f || f->IsNull())
        return {};
    return PegaValorCampo(QStringLiteral("ZELVA_MAT.Fornecedor"), coluna, QStringLiteral("Codigo_Fornecedor"), QString(),
                          f->Value());
}

ContextoModalidade TF_Titulo_Pagar_Detalhe_Modalidade::contexto() const
{
    // The functions stored here read the fields when called, so they see what earlier steps wrote.
    // The state flags, the layout and the combo text are copied now, which is why
    // ConfiguraTelaModalidade builds a new context for each stage. The functions capture this and
    // must not be kept beyond the window's life.
    ContextoModalidade c;
    c.registro = [this](const QString& coluna) {
        TField* f = campo(coluna);
        return f && !f->IsNull() ? f->Value() : QVariant();
    };
    const auto daLista = [this](const QString& coluna) {
        TQuery& q = m_lista.Q_TituloPagar;
        TField* f = q.Active() ? q.FindField(coluna.toUpper()) : nullptr;
        return f && !f->IsNull() ? f->Value() : QVariant();
    };
    c.titulo = daLista;
    c.tituloEditado = daLista;
    c.fornecedor = [this](const QString& coluna) { return fornecedor(coluna); };
    c.bancoFavorecidoTitulo = [this] {
        return PegaValorConsulta(SqlBancoFavorecidoPadrao(),
                                 {{QStringLiteral("titulo_modalidade"), texto("ID_TITULO_PAGAR_MODALIDADE")},
                                  {QStringLiteral("titulo"), texto("SEQUENCIAL_TITULO_PAGAR")}});
    };
    c.nomeBanco = [](int banco) {
        return PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                              QString(), banco)
            .toString();
    };
    c.insercao = registro().Active() && registro().State() == dsInsert;
    c.edicao = editando();
    c.leiaute = leiaute_pagfor;
    if (auto* combo = controle<TDBComboBox>("dbFormaLancamentoSantander"))
        c.textoFormaLancamento = combo->currentText();
    return c;
}

// steps

bool TF_Titulo_Pagar_Detalhe_Modalidade::mostrado(const QString& nome) const
{
    // For a tab page the answer is whether its tab is visible, not whether it is the current one.
    // For other widgets isHidden alone will not do: a child not yet shown also reports hidden, and
    // the set-up already runs before the window is on screen. Only an explicit hide counts.
    QWidget* w = controle(nome);
    if (!w)
        return false;
    if (QTabWidget* paginas = m_folhas.value(nome, nullptr))
        return paginas->isTabVisible(paginas->indexOf(w));
    // The control's own flag: shown unless hidden on purpose.
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraFolha(QWidget* folha, bool sim)
{
    // A page inside a tab widget is shown or hidden through its tab, since the tab widget itself
    // decides which page widget is visible. Panels outside a tab widget are switched directly.
    if (QTabWidget* paginas = m_folhas.value(folha->objectName(), nullptr))
        paginas->setTabVisible(paginas->indexOf(folha), sim);
    else
        folha->setVisible(sim);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ativaFolha(QWidget* folha)
{
    if (QTabWidget* paginas = m_folhas.value(folha->objectName(), nullptr))
        paginas->setCurrentWidget(folha);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::selecionaItem(QWidget* grupo, int item)
{
    if (auto* g = qobject_cast<GrupoOpcoes*>(grupo)) {
        g->SetItemIndex(item);
        return;
    }
    auto* r = qobject_cast<TDBRadioGroup*>(grupo);
    if (!r)
        return;
    // While the row is being edited the choice is written to the field. An item without a stored
    // value writes its caption: with items "X", "Y" and values "A", "", item 0 writes "A" and item
    // 1 writes "Y". Otherwise only the button is checked and the row stays untouched.
    if (editando() && r->Field() && item >= 0 && item < r->Items().size()) {
        const QString v = item < r->Values().size() && !r->Values()[item].isEmpty() ? r->Values()[item] : r->Items()[item];
        r->Field()->SetText(v);
    } else if (QAbstractButton* b = r->Button(item)) {
        b->setChecked(true);
    }
}

namespace {

void legenda(QWidget* w, QTabWidget* paginas, const QString& texto)
{
    // The page test must come first: a page's caption is the text of its tab, whatever class the
    // page widget has.
    if (paginas)
        paginas->setTabText(paginas->indexOf(w), texto);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(texto);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(texto);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(texto);
}

void editavel(QWidget* w, bool sim)
{
    // Text-like editors go through HabilitaEdicaoCampo. Other controls, such as radio groups, are
    // disabled, and the data-bound ones are made read-only as well.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractSpinBox*>(w)) {
        HabilitaEdicaoCampo(w, sim);
        return;
    }
    if (auto* c = dynamic_cast<TDataControl*>(w))
        c->SetReadOnly(!sim);
    w->setEnabled(sim);
}

QAbstractButton* item(QWidget* grupo, int i)
{
    if (auto* r = qobject_cast<TDBRadioGroup*>(grupo))
        return r->Button(i);
    if (auto* g = qobject_cast<GrupoOpcoes*>(grupo))
        return g->Button(i);
    return nullptr;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::executa(const std::vector<Passo>& passos)
{
    // Steps run strictly in order, and a later one may depend on an earlier one, as when a value
    // is assigned before the exit handler that reads it. Steps whose target is not registered are
    // skipped. Some steps call handlers that can enter executa again, so no state is kept here
    // between steps.
    for (const Passo& p : passos) {
        QWidget* w = p.alvo.isEmpty() ? nullptr : controle(p.alvo);
        QTabWidget* paginas = m_folhas.value(p.alvo, nullptr);
        switch (p.tipo) {
        case Passo::Tipo::Atribui:
            // For this step the target is a column of the modality row, not a control.
            atribui(p.alvo.toUpper().toLatin1().constData(), p.valor);
            break;
        case Passo::Tipo::Visivel:
            if (w)
                mostraFolha(w, p.valor.toBool());
            break;
        case Passo::Tipo::Ativa:
            if (w)
                ativaFolha(w);
            break;
        case Passo::Tipo::Legenda:
            if (w)
                legenda(w, paginas, p.valor.toString());
            break;
        case Passo::Tipo::Habilitado:
            // A page is enabled through its tab, which also stops the user from selecting it; a
            // plain widget is enabled directly.
            if (w && paginas)
                paginas->setTabEnabled(paginas->indexOf(w), p.valor.toBool());
            else if (w)
                w->setEnabled(p.valor.toBool());
            break;
        case Passo::Tipo::Editavel:
            if (w)
                editavel(w, p.valor.toBool());
            break;
        case Passo::Tipo::ItemHabilitado:
            if (QAbstractButton* b = item(w, p.item))
                b->setEnabled(p.valor.toBool());
            break;
        case Passo::Tipo::Seleciona:
            if (w)
                selecionaItem(w, p.valor.toInt());
            break;
        case Passo::Tipo::LimpaTexto:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->clear();
            break;
        case Passo::Tipo::Foco:
            // isVisibleTo asks whether the control would be visible once this window is, so the
            // focus can be set before the window appears.
            if (w && w->isEnabled() && w->isVisibleTo(this))
                w->setFocus();
            break;
        case Passo::Tipo::CarregaCamposBoleto: CarregaCamposBoleto(); break;
        case Passo::Tipo::AlternaEntradaCodigoBarra: AlternaEntradaCodigoBarra(p.valor.toString()); break;
        case Passo::Tipo::ExecutaSaida:
            // The handler runs either unconditionally or only while the control named in the
            // condition counts as shown, judged after the preceding steps have been applied.
            if (p.condicao.isEmpty() || mostrado(p.condicao))
                executaSaida(p.alvo);
            break;
        case Passo::Tipo::ExecutaClique: executaClique(p.alvo); break;
        case Passo::Tipo::Mensagem: MessageBox(p.valor.toString(), p.legenda, MB_ICONINFORMATION); break;
        case Passo::Tipo::Aviso: MessageDlg(p.valor.toString(), mtWarning, {mbOK}); break;
        case Passo::Tipo::ConfiguraTela: ConfiguraTelaModalidade(); break;
        case Passo::Tipo::FechaCamposBoleto: Q_Grid.Close(); break;
        case Passo::Tipo::TamanhoMaximo:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setMaxLength(p.valor.toInt());
            break;
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::executaSaida(const QString& nome)
{
    // Runs the exit handler registered under this name without any change of focus; a name without
    // a handler does nothing.
    if (auto f = m_saidas.value(nome))
        f();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::executaClique(const QString& nome)
{
    if (auto f = m_cliques.value(nome))
        f();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade()
{
    // A set-up runs the handlers it names, and those may ask for a set-up:
    // one level of that is the screen's; more would be a loop.
    if (m_configurando > 1 || !registro().Active())
        return;
    // The counter is 0 for an outer call and 1 for a set-up requested from within it; a third
    // level finds 2 and returns at once.
    ++m_configurando;
    try {
        const int banco = bancoPagador();
        // The general set-up comes before the bank's own, so the bank's steps can override it. The
        // clean-up follows, reading the radio groups through tela.item as those steps left them.
        executa(zelva::ConfiguraTelaModalidade(contexto()));
        if (BancoDeConsulta(banco)) {
            TelaBancoConsulta tela;
            tela.item = [this](const QString& nome) {
                QWidget* w = controle(nome);
                if (auto* r = qobject_cast<TDBRadioGroup*>(w))
                    return r->ItemIndex();
                if (auto* g = qobject_cast<GrupoOpcoes*>(w))
                    return g->ItemIndex();
                return -1;
            };
            // The modality of the previous set-up. It is replaced only after the clean-up has
            // compared against it, and only if the clean-up returns a new one.
            tela.modalidadeAnterior = V_ModalidadePagamento;
            executa(ConfiguraModalidadeBanco(banco, contexto(), tela));
            const LimpezaBanco limpeza = LimpaCamposBanco(banco, contexto(), tela);
            executa(limpeza.passos);
            if (limpeza.modalidade)
                V_ModalidadePagamento = *limpeza.modalidade;
        }
        std::optional<EmpresaLocal> empresa;
        // The company is read only when this panel is shown. If the panel is hidden or the query
        // finds no row, empresa stays empty and PadroesFavorecido has to cope without it.
        if (mostrado(QStringLiteral("pnlFavorecidoItau"))) {
            Q_EmpresaLocal.Close();
            Q_EmpresaLocal.ParamByName(QStringLiteral("codigo_empresa"))
                .SetValue(contexto().titulo(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
            Q_EmpresaLocal.Open();
            if (!Q_EmpresaLocal.IsEmpty())
                empresa = EmpresaLocal{Q_EmpresaLocal.FieldByName(QStringLiteral("CGC")).AsString(),
                                       Q_EmpresaLocal.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                                       Q_EmpresaLocal.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString()};
        }
        executa(PadroesFavorecido(contexto(), [this](const QString& nome) { return mostrado(nome); }, empresa));
    } catch (...) {
        // Without this, a set-up ended by an exception would leave the counter raised; after two
        // such failures every later set-up would return at once.
        --m_configurando;
        throw;
    }
    --m_configurando;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBrasil()
{
    // A description that matches no item becomes -1, the value for no selection.
    const std::optional<int> item = ItemDaDescricao(ComboFormaLancamento::Brasil, texto("DESCRICAO_MODALIDADE"));
    executa(zelva::AplicaFormaLancamentoBrasil(item.value_or(-1), contexto()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco()
{
    // The lookups depend on the paying bank, so each is closed, given the current code and opened
    // again.
    for (TQuery* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(bancoPagador());
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change() { ConfiguraTelaModalidade(); }

// show

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const bool aberto = registro().Active();
    const int banco = aberto ? bancoPagador() : 0;
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    QWidget* visivel = nullptr;
    for (const AbaBanco& a : kAbas) {
        QWidget* aba = controle(l1(a.aba));
        const bool sim = aberto && a.banco == banco && (a.cnab240 < 0 || (a.cnab240 == 1) == cnab240);
        PageControl1->setTabVisible(PageControl1->indexOf(aba), sim);
        if (sim)
            visivel = aba;
    }
    if (visivel)
        PageControl1->setCurrentWidget(visivel);
    // Forgetting the previous modality makes the first set-up of this bank start without one to
    // compare against. The lookups are opened before that set-up so that it finds them filled.
    V_ModalidadePagamento.clear();
    if (BancoDeConsulta(banco))
        AbreConsultasBanco();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow()
{
    // Fim resets the flag when FormShow ends, including when it ends by an exception.
    m_abrindo = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_abrindo};

    FirstTabField = DBEdit2;
    MainTable = &registro();
    B_Novo->setEnabled(m_lista.utiliza_devolucao == 0);
    // This must precede MostraTabBanco, which needs the layout to choose between the two tabs of
    // bank 237. For a row being inserted the layout keeps the value it already had.
    if (registro().State() == dsEdit)
        leiaute_pagfor = texto("LEIAUTE_PAGFOR");
    controle(QStringLiteral("pnlPagadorItau"))->hide();
    MostraTabBanco();
    TF_DetailGrid2::FormShow();

    Q_Grid.Close();
    // Copied once: the tests further down use the modality as it was here, even if the steps in
    // between change the field.
    const QString modalidade = texto("MODALIDADE_PAGAMENTO");
    if (modalidade != QLatin1String("45") && modalidade != QLatin1String("47")
        && !controle<TDBEdit>("DBEdit19")->text().isEmpty())
        executaSaida(QStringLiteral("DBEdit19"));
    for (const char* caixa : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                              "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        controle<QLineEdit>(caixa)->clear();
    // Every layout group returns to the bar code item. SetItemIndex does not trigger OnClick, so
    // no click handler runs here.
    for (const char* grupo :
         {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal", "rgTipoLayoutUnb", "rgTipoLayoutCtb",
          "rgTipoLayoutItau", "rgTipoLayoutSantander", "rgTipoLayoutBradesco", "RdGTipoLayoutSicoob",
          "RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
          "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        controle<GrupoOpcoes>(grupo)->SetItemIndex(kLayoutCodigoBarra);

    // The opening arrangement is applied first and the full set-up last, so where both touch a
    // control the set-up decides.
    executa(ArranjoAbertura(contexto()));
    mostraFolha(controle(QStringLiteral("TabPix")), false);
    AplicaFormaLancamentoBrasil();
    ConfiguraTelaModalidade();

    // A new row takes the supplier's account where it has none; each
    // column stands alone and a failure leaves it as it was.
    if (registro().State() == dsInsert) {
        const std::pair<const char*, const char*> contas[] = {
            {"codigo_banco", "CODIGO_BANCO_FORNECEDOR"},
            {"conta_corrente_fornecedor", "CONTA_CORRENTE_FORNECEDOR"},
            {"digito_conta_corrente", "DIGITO_CONTA_FORNECEDOR"},
            {"codigo_agencia", "CODIGO_AGENCIA_FORNECEDOR"},
            {"digito_agencia", "DIGITO_AGENCIA_FORNECEDOR"}};
        for (const auto& [doFornecedor, daModalidade] : contas) {
            try {
                // Only blank columns are filled, and a value of spaces counts as blank. A row that
                // already has an agency but no account keeps the agency and takes the account.
                if (texto(daModalidade).trimmed().isEmpty())
                    atribui(daModalidade, fornecedor(l1(doFornecedor)));
            } catch (...) {
            }
        }
    }
    // This follows the copy above on purpose: a new row with modality 45 loses the supplier
    // account it has just received. 45 keeps the key and drops the QR code; 47 keeps the QR code
    // and drops the key, but only when an existing row is edited.
    if (modalidade == QLatin1String("45") || (modalidade == QLatin1String("47") && registro().State() == dsEdit)) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            atribui(c, {});
        if (modalidade == QLatin1String("45"))
            atribui("PIX_QRCODE", {});
        else {
            atribui("TIPO_CHAVE", {});
            atribui("CHAVE_PIX", {});
        }
    }

    const int favorecido = contexto().titulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt();
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    ConfiguraLeitorCodBar();
    if (favorecido > 0) {
        for (const char* b : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1",
                              "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
            controle(l1(b))->setEnabled(false);
        static const QStringList travados = {
            QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
            QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
            QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),   QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
            QStringLiteral("CNPJ_CPF_FAVORECIDO")};
        // The columns are locked by field name rather than by control, which covers the editors of
        // the same column on all bank tabs. The grey background also goes to editors that were
        // read-only before.
        for (TDataControl* c : dataControlsOf(this)) {
            if (auto* e = dynamic_cast<TDBEdit*>(c)) {
                if (travados.contains(c->DataField().toUpper()))
                    e->setReadOnly(true);
                if (e->isReadOnly())
                    setBackground(e, palette().color(QPalette::Button));
            } else if (qobject_cast<TDBRadioGroup*>(c->Widget())
                       && c->DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0) {
                c->SetReadOnly(true);
            }
        }
    }
    // Taken last, so it holds the bank after the defaults and the clearing above; a null code
    // gives 0.
    NovoCodBanco = valor("CODIGO_BANCO_FORNECEDOR").toDouble();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::favorecidoTravado() const
{
    return contexto().titulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt() > 0;
}

// save

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // Bank 41 has its Pix data checked before the inherited save. On a refusal the user sees the
    // reason and Abort stops the save with the row still being edited.
    if (bancoPagador() == 41) {
        auto* camara = controle<TDBRadioGroup>("rgpBanrisulCamaraCompensacao");
        auto* tipo = controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
        if (const std::optional<QString> recusa = VerificaPixBanrisul(
                contexto(), camara->ItemIndex(), tipo->ItemIndex(), controle<TDBEdit>("edt_Banrisul_chave_pix")->text())) {
            MessageBox(*recusa, LegendaOpcaoNaoDisponivel(), MB_ICONINFORMATION);
            Abort();
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick()
{
    // A save by keyboard shortcut need not move the focus out of the key field, so its exit
    // handler is run here explicitly.
    if (texto("MODALIDADE_PAGAMENTO") == QLatin1String("45"))
        DBM_chave_pixExit();
    // In this mode the row is written here and the inherited B_GravaClick is not reached.
    if (m_lista.utiliza_devolucao == 1) {
        DBM_chave_pixExit();
        TQuery& q = registro();
        try {
            // Pending exit handlers may still change the row, so they run before Post. Post stores
            // the row in the query's cache, ApplyUpdates sends it to the database and
            // CommitUpdates then clears the pending changes.
            ExecutaOnExit();
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
        } catch (...) {
            // If Post succeeded but ApplyUpdates failed, the query is back in browse. Edit reopens
            // the row so the user can correct it and save again; the rethrow reports the error and
            // skips the close below.
            if (q.Active() && q.State() == dsBrowse)
                q.Edit();
            throw;
        }
        // Set before close, so that whatever runs on closing already finds the result.
        ButtonResult = mrOk;
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

}  // namespace zelva

namespace zelva {
namespace {

// Demo title 6701 as the title list's "Altera" leaves it: open for editing
// in its editor, its modalities read.
class TituloEmEdicaoDemonstracao : protected ListaTitulosDemonstracao {
protected:
    static constexpr int kTitulo = 6701;

    TituloEmEdicaoDemonstracao() : ListaTitulosDemonstracao(kTitulo)
    {
        // The editor needs its main table before Altera can open the title for editing, and its
        // FormShow then works on a title already in that state.
        TF_Titulo_Pagar_Detalhe& detalhe = *m_demo->F_Titulo_Pagar_Detalhe;
        detalhe.AtivaOuDesativa = true;
        detalhe.MainTable = &m_demo->Q_TituloPagar;
        detalhe.Altera();
        detalhe.FormShow();
    }
    TF_Titulo_Pagar_Detalhe& detalhe() const { return *m_demo->F_Titulo_Pagar_Detalhe; }
};

// Its TED from the Itaú account as "Modifica" of the modality tab opens it,
// ready as its show leaves it, for a screenshot that never shows it.
class ModalidadeDemonstracao final : private TituloEmEdicaoDemonstracao, public TF_Titulo_Pagar_Detalhe_Modalidade {
public:
    // The base classes are built in the order they are declared, so the demonstration title and
    // its editor exist before the window takes references to them, and they are destroyed after
    // it.
    ModalidadeDemonstracao() : TF_Titulo_Pagar_Detalhe_Modalidade(detalhe(), *m_demo)
    {
        // Altera needs the main table, which FormShow would only set later. It also has to run
        // first because FormShow reads the layout only from a row in edit state.
        MainTable = &detalhe().Q_Titulo_Modalidade;
        Altera();
        FormShow();
    }
};

}  // namespace
}  // namespace zelva

// The factory builds the demonstration data, the title editor and this window anew at each call,
// so nothing is opened until the screen is asked for.
ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe_Modalidade,
             {.caption = "Modalidade de Pagamento",
              .openedBy = "Adiciona e Modifica da aba Modalidade Pagamento do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return std::make_unique<zelva::ModalidadeDemonstracao>(); })
