// The one builder of the payment-modality editor's controls: the paying
// bank's header, then each bank's tab walked from its data
// (PaginasModalidade.h), the pieces several tabs share made here alike for
// all of them.

#include <utility>

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "payables/CodigoBarrasFebraban.h"
#include "payables/FormaLancamento.h"
#include "payables/PaginasModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/forms/LookupButton.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace modalidade;

namespace {

// Latin-1 is enough for object names, column names and stored values, which are plain ASCII here.
// Captions with accents go through u8 instead: read as Latin-1, the two UTF-8 bytes of "ó" would
// turn into two wrong characters.
QString l1(const char* s) { return QString::fromLatin1(s); }
QString u8(const char* s) { return QString::fromUtf8(s); }

// The radio buttons of a group in rows of `colunas`.
void emColunas(QGroupBox* grupo, int colunas)
{
    // With one column the group keeps the layout it already has.
    if (colunas <= 1)
        return;
    // The buttons are gathered before the layout goes. Deleting a QLayout leaves the widgets it
    // managed alive as children of the group, so they can be placed again.
    QList<QAbstractButton*> botoes = grupo->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // A widget holds one layout at a time, and Qt refuses a second while the first is there, so
    // the old one has to be deleted before the grid is made.
    delete grupo->layout();
    auto* g = new QGridLayout(grupo);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(1);
    // Fills row by row: with two columns, button 3 lands in row 3 / 2 = 1, column 3 % 2 = 1.
    for (int i = 0; i < botoes.size(); ++i)
        g->addWidget(botoes[i], i / colunas, i % colunas);
}

}  // namespace

// Builds the editor's controls in rows: each container a column of rows,
// each row a line of controls, a panel a container of its own.
class MontadorModalidade {
public:
    // Unless a call names another source, controls bind to this one data source. Edits on
    // different tabs that name the same column, such as VALOR, therefore work on the same field of
    // the same record.
    explicit MontadorModalidade(TF_Titulo_Pagar_Detalhe_Modalidade& tela)
        : t(tela), ds(tela.m_detalhe.DS_Titulo_Modalidade)
    {
    }

    void monta(QVBoxLayout* coluna);

private:
    // One open container on the stack: the widget, its column of rows, and the row being filled. A
    // null linha means that no row is open and the next control placed will start one.
    struct Nivel {
        QWidget* w;
        QVBoxLayout* coluna;
        QHBoxLayout* linha = nullptr;
    };

    // Containers and rows.
    void entra(QWidget* w, int margem = 4)
    {
        // Constructing the layout with w installs it on w, so w must not have a layout yet. Each
        // entra needs one sai to match it, or later controls land in the wrong container.
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(margem, margem, margem, margem);
        v->setSpacing(3);
        m_pilha.push_back({w, v});
    }
    void sai()
    {
        // The row is closed while its level is still on top of the stack, since fechaLinha works
        // on the top level. The stretch added below the rows then keeps them at the top of the
        // container when there is height to spare.
        fechaLinha();
        m_pilha.back().coluna->addStretch();
        m_pilha.pop_back();
    }
    void fechaLinha()
    {
        // A row in which nothing asked to stretch gets empty space at its right end, so its
        // controls stay packed to the left instead of spreading over the width.
        if (QHBoxLayout* l = m_pilha.back().linha)
            if (!m_esticada)
                l->addStretch();
        m_pilha.back().linha = nullptr;
        m_esticada = false;
    }
    // Closes the row being filled, if there is one, and opens the next below it in the same
    // container.
    void linha()
    {
        fechaLinha();
        auto* l = new QHBoxLayout;
        l->setSpacing(4);
        m_pilha.back().coluna->addLayout(l);
        m_pilha.back().linha = l;
    }
    // The parent for new controls. It changes with entra and sai, so a control must be created
    // after its container is entered and before that container is left.
    QWidget* atual() const { return m_pilha.back().w; }
    // The common way into a row for controls and panels: it opens a row when none is open, adds
    // the widget and registers it with the form. The helpers set the object name before calling
    // it, so the widget already has its name when registra receives it.
    template <class W>
    W* poe(W* w, int esticar = 0)
    {
        if (!m_pilha.back().linha)
            linha();
        m_pilha.back().linha->addWidget(w, esticar);
        if (esticar > 0)
            m_esticada = true;
        t.registra(w);
        return w;
    }

    QLabel* rot(const QString& texto, const char* nome = nullptr)
    {
        auto* l = new QLabel(texto, atual());
        if (nome)
            l->setObjectName(l1(nome));
        return poe(l);
    }
    // Names a data control and binds it to its column, on the modality's source unless fonte is
    // given. It returns the same pointer, so creating, binding and placing can be chained in one
    // expression.
    template <class C>
    C* liga(C* c, const char* nome, const char* coluna, TDataSource* fonte = nullptr)
    {
        c->setObjectName(l1(nome));
        c->SetDataSource(fonte ? fonte : &ds);
        c->SetDataField(l1(coluna));
        return c;
    }
    void largura(QWidget* w, int pixels)
    {
        if (pixels > 0)
            w->setFixedWidth(pixels);
    }

    // The width also decides the stretch. With 50 pixels the edit is fixed at 50 and takes no
    // share of spare room; with 0 it has no fixed width and grows with stretch factor 1. Without
    // rotulo no label is made and nomeRotulo is not used.
    TDBEdit* ed(const char* nome, const char* coluna, const char* rotulo = nullptr, int pixels = 0,
                const char* nomeRotulo = nullptr, TDataSource* fonte = nullptr)
    {
        if (rotulo)
            rot(u8(rotulo), nomeRotulo);
        auto* e = liga(new TDBEdit(atual()), nome, coluna, fonte);
        largura(e, pixels);
        return poe(e, pixels > 0 ? 0 : 1);
    }
    TDBText* tx(const char* nome, const char* coluna, int pixels = 0, TDataSource* fonte = nullptr)
    {
        auto* x = liga(new TDBText(atual()), nome, coluna, fonte);
        x->setFrameShape(QFrame::StyledPanel);
        // Set before largura, because a fixed width replaces the minimum. A width of 40, as in the
        // header's DBText2, therefore holds; in the opposite order the minimum would rise to 60
        // again.
        x->setMinimumWidth(60);
        largura(x, pixels);
        return poe(x, pixels > 0 ? 0 : 1);
    }
    DateEdit* dt(const char* nome, const char* coluna, const char* rotulo, const char* nomeRotulo = nullptr)
    {
        rot(u8(rotulo), nomeRotulo);
        return poe(liga(new DateEdit(atual()), nome, coluna));
    }
    TDBTimeEdit* hr(const char* nome, const char* coluna, const char* rotulo, const char* nomeRotulo = nullptr)
    {
        rot(u8(rotulo), nomeRotulo);
        return poe(liga(new TDBTimeEdit(atual()), nome, coluna));
    }
    TDBMemo* mm(const char* nome, const char* coluna, const char* rotulo, int altura = 46)
    {
        rot(u8(rotulo));
        auto* m = liga(new TDBMemo(atual()), nome, coluna);
        m->setFixedHeight(altura);
        return poe(m, 1);
    }
    // Texts and values are built as parallel lists, so choosing the caption at position i stands
    // for the value at position i. Reordering must be done on the pairs in itens, never on one
    // list alone.
    TDBRadioGroup* rg(const char* nome, const char* coluna, const char* legenda, Itens itens, int colunas = 1)
    {
        auto* g = liga(new TDBRadioGroup(atual()), nome, coluna);
        g->setTitle(u8(legenda));
        QStringList textos, valores;
        for (const auto& [texto, valor] : itens) {
            textos << u8(texto);
            valores << l1(valor);
        }
        g->SetItems(textos);
        g->SetValues(valores);
        // Runs after SetItems, since emColunas arranges the buttons it finds in the group and
        // there must be some to find.
        emColunas(g, colunas);
        return poe(g);
    }
    // Not bound to any column: it selects how the code is entered and starts on the bar code.
    GrupoOpcoes* layout(const char* nome)
    {
        auto* g = new GrupoOpcoes(QStringLiteral("Tipo"), {QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")},
                                  atual());
        g->setObjectName(l1(nome));
        g->SetItemIndex(kLayoutCodigoBarra);
        return poe(g);
    }
    TDBCheckBox* ck(const char* nome, const char* coluna, const char* legenda)
    {
        auto* c = liga(new TDBCheckBox(atual()), nome, coluna);
        c->setText(u8(legenda));
        // The column holds the texts "1" and "0", so both are spelled out for the check box.
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
        return poe(c);
    }
    QToolButton* bt(const char* nome, const char* legenda, const char* dica)
    {
        auto* b = new QToolButton(atual());
        b->setObjectName(l1(nome));
        b->setText(u8(legenda));
        b->setToolTip(u8(dica));
        // Without a focus policy the button is skipped by Tab, and a click on it leaves the focus
        // in the edit being filled.
        b->setFocusPolicy(Qt::NoFocus);
        return poe(b);
    }
    QToolButton* pesquisa(const char* nome) { return poe(new LookupButton(atual(), nome)); }
    QToolButton* cadastro(const char* nome) { return bt(nome, "+", "Cadastrar Bancos"); }
    CaixaCodigo* cx(const char* nome)
    {
        auto* c = new CaixaCodigo(atual());
        c->setObjectName(l1(nome));
        c->setMinimumWidth(330);
        return poe(c, 1);
    }
    TComLed* led(const char* nome, const char* rotulo, const char* texto = "Leitor CodBar")
    {
        auto* l = new TComLed(atual());
        l->setObjectName(l1(nome));
        l->SetComPort(&t.ComPortLeitor);
        // The lamp is placed before its caption is made, so the caption stands to its right in the
        // row.
        poe(l);
        QLabel* r = rot(u8(texto), rotulo);
        l->OnChange = [this, r](TComLed& lampada, bool ligado) { t.mostraLampada(lampada, ligado, r); };
        return l;
    }
    // The column bound is the description, so the items are the texts themselves, not codes.
    // Changing a text in ItensFormaLancamento changes what is matched against records already
    // stored.
    TDBComboBox* cb(ComboFormaLancamento combo, const char* rotulo = "Forma de Lançamento")
    {
        rot(u8(rotulo));
        auto* c = new TDBComboBox(atual());
        c->setObjectName(NomeComboFormaLancamento(combo));
        c->SetDataSource(&ds);
        c->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
        QStringList itens;
        for (const ItemFormaLancamento& i : ItensFormaLancamento(combo))
            itens << i.texto;
        c->SetItems(itens);
        // The drop-down list style lets the user pick an item but not type one of their own.
        c->SetStyle(csDropDownList);
        c->setMinimumWidth(330);
        return poe(c);
    }
    // Two sources meet here: coluna belongs to the modality record, while chave and texto are
    // columns of lista. The row is identified by chave and shown by texto.
    TDBLookupComboBox* lk(const char* nome, const char* coluna, const char* rotulo, TDataSource& lista, const char* chave,
                          const char* texto, int pixels = 330)
    {
        rot(u8(rotulo));
        auto* c = liga(new TDBLookupComboBox(atual()), nome, coluna);
        c->SetListSource(&lista);
        c->SetKeyField(l1(chave));
        c->SetListField(l1(texto));
        largura(c, pixels);
        return poe(c);
    }
    QWidget* painel(const char* nome, const char* titulo = nullptr, int esticar = 1)
    {
        QWidget* p;
        if (titulo) {
            auto* g = new QGroupBox(u8(titulo), atual());
            p = g;
        } else {
            auto* f = new QFrame(atual());
            f->setFrameShape(QFrame::NoFrame);
            p = f;
        }
        p->setObjectName(l1(nome));
        // The panel goes into the parent's row before entra makes it the current container. After
        // the matching sai the parent's row is still open, so a panel that follows without a
        // linha() stands beside this one. The caller must close the panel with sai.
        poe(p, esticar);
        entra(p, titulo ? 4 : 0);
        return p;
    }
    QTabWidget* paginas(const char* nome)
    {
        // The page control gets a row to itself, closed at once so that nothing is placed beside
        // it.
        linha();
        auto* p = new QTabWidget(atual());
        p->setObjectName(l1(nome));
        poe(p, 1);
        fechaLinha();
        // Gives the spare height to the row just added, which is the last item of the column: with
        // two rows before it the count is 3 and the index 2. Anything added to the column before
        // this line would take the stretch instead.
        m_pilha.back().coluna->setStretch(m_pilha.back().coluna->count() - 1, 1);
        return p;
    }
    // A sheet is held by its tab widget, not by a row, so it bypasses poe and must be registered
    // here. m_folhas records by sheet name which tab widget holds it. The sheet stays open as the
    // current container until its sai.
    QWidget* folha(QTabWidget* pagina, const char* nome, const char* legenda)
    {
        auto* f = new QWidget(pagina);
        f->setObjectName(l1(nome));
        pagina->addTab(f, u8(legenda));
        t.registra(f);
        t.m_folhas.insert(f->objectName(), pagina);
        entra(f);
        return f;
    }

    // The pieces several tabs share.
    void favorecido(const NomesFavorecido& n);
    void contaFavorecido(const NomesConta& n);
    void tributo(const NomesTributo& n);
    void ipva(const char* painelParcela);
    void boleto(const NomesBoleto& n);
    void arrecadacao(const NomesArrecadacao& n);
    void pix(const NomesPix& n);

    void topo();
    // A bank's tab, its pieces walked in order.
    void banco(const BancoModalidade& b);
    void peca(const PecaModalidade& p);

    // The same as folha, but for a bank's own tab on PageControl1, which must therefore exist
    // before the first bank is built. banco closes it.
    QWidget* aba(const char* nome, const char* legenda)
    {
        auto* w = new QWidget(t.PageControl1);
        w->setObjectName(l1(nome));
        t.PageControl1->addTab(w, u8(legenda));
        t.registra(w);
        t.m_folhas.insert(w->objectName(), t.PageControl1);
        entra(w);
        return w;
    }
    // The amounts of the tabs, numbered in the order the program made them.
    void valor()
    {
        // Numbered within the one screen built, so each build names its
        // edits alike however many were built before it.
        const QByteArray nome = "DBEditValor" + QByteArray::number(++m_valores);
        ed(nome.constData(), "VALOR", "Valor", 110);
    }

    TF_Titulo_Pagar_Detalhe_Modalidade& t;
    TDataSource& ds;
    // The last entry is the container being filled; the entries below it are the containers around
    // it.
    std::vector<Nivel> m_pilha;
    bool m_esticada = false;
    int m_valores = 0;
    // Numbers the IPVA pieces of the whole screen, across banks, as m_valores does the amounts.
    int m_ipvas = 0;
    QTabWidget* m_paginas = nullptr;  // of the sheets that follow
};

// Builds from the outside in: a body widget becomes the first level of the stack, the header fills
// its first row, the page control takes the height left, and each bank adds its tab. Every bank
// leaves the stack as it found it, so the last sai closes the body.
void MontadorModalidade::monta(QVBoxLayout* coluna)
{
    auto* corpo = new QWidget(&t);
    coluna->addWidget(corpo, 1);
    entra(corpo, 6);
    topo();
    t.PageControl1 = paginas("PageControl1");
    for (const BancoModalidade& b : BancosModalidade())
        banco(b);
    sai();
}

void MontadorModalidade::topo()
{
    linha();
    // This edit and its look-up button are kept in the form's members, unlike the rest of the
    // header, which is left to registration.
    t.DBEdit2 = ed("DBEdit2", "CODIGO_BANCO_MODALIDADE", "Banco Pagador", 50);
    t.SpeedButton6 = pesquisa("SpeedButton6");
    tx("DBText1", "BANCO_MODALIDADE", 260);
    rot(QStringLiteral("Modalidade"));
    tx("DBText2", "MODALIDADE_PAGAMENTO", 40);
    rot(QStringLiteral("Título"));
    tx("DBText3", "SEQUENCIAL_TITULO_PAGAR", 70);
}

// The panel joins the row that is open, if any. Inside it the name has width 0 and stretches,
// while the document is fixed at 140 pixels.
void MontadorModalidade::favorecido(const NomesFavorecido& n)
{
    painel(n.painel, "Favorecido");
    ed(n.razao, "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg(n.tipo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed(n.documento, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
}

void MontadorModalidade::contaFavorecido(const NomesConta& n)
{
    painel(n.painel, "Dados Bancários do Favorecido");
    const QByteArray s(n.sufixo);
    // A suffix "X" gives lblAgFornX, lblDigAgFornX and so on. The arrays are named locals because
    // the calls below take pointers into them, which must stay valid until each label has copied
    // its name.
    const QByteArray ag = "lblAgForn" + s, dag = "lblDigAgForn" + s, cc = "lblContaForn" + s, dcc = "lblDigContaForn" + s;
    ed(n.banco, "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa(n.pesquisa);
    if (n.cadastro)
        cadastro(n.cadastro);
    tx(n.nomeBanco, "BANCO_CREDITO", 200);
    ed(n.agencia, "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60, ag.constData());
    ed(n.digitoAgencia, "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30, dag.constData());
    ed(n.conta, "CONTA_CORRENTE_FORNECEDOR", "Conta", 100, cc.constData());
    ed(n.digitoConta, "DIGITO_CONTA_FORNECEDOR", "Dígito", 30, dcc.constData());
    sai();
}

void MontadorModalidade::tributo(const NomesTributo& n)
{
    const QByteArray s(n.sufixo);
    // Returns a temporary array, which lives to the end of the full call it is used in. That is
    // enough, since the object name is copied from it; keeping the pointer from constData() for a
    // later statement would not be.
    const auto nome = [&s](const char* prefixo) { return QByteArray(prefixo) + s; };
    linha();
    ed(nome("dbeTipoContribuinte").constData(), "TIPO_CONTRIBUINTE", "Tipo Contribuinte", 30);
    ed(nome("dbeIdContribuinte").constData(), "ID_CONTRIBUINTE", "Identificação", 140);
    ed(nome("dbeNomeContribuinte").constData(), "NOME_CONTRIBUINTE", "Nome", 0);
    linha();
    // Each of these fields sits in its own frameless panel with its caption, so showing or hiding
    // the panel acts on both. With no linha() between them the panels share one row, and a share
    // of 0 keeps them from stretching.
    painel(n.painelExercicio, nullptr, 0);
    ed(nome("dbeExercicio").constData(), "EXERCICIO", "Exercício (MMAAAA)", 80, n.rotuloExercicio);
    sai();
    painel(nome("pnlParcelaTributo").constData(), nullptr, 0);
    ed(nome("dbeParcela").constData(), "NUMERO_PARCELA_NOTIFICACAO", "Nº Parcela/Notificação", 90);
    sai();
    painel(nome("pnlIeTributo").constData(), nullptr, 0);
    ed(nome("dbeInscricaoEstadual").constData(), "INSCRICAO_ESTADUAL", "Inscrição Estadual", 120);
    sai();
    painel(nome("pnlDividaAtivaTributo").constData(), nullptr, 0);
    ed(nome("dbeDividaAtiva").constData(), "CODIGO_DIVIDA_ATIVA", "Dívida Ativa", 120);
    sai();
    linha();
    painel(nome("pnlReceitaTributo").constData(), nullptr, 0);
    // Both branches edit the same column. The Unibanco one has fixed names that take no suffix,
    // and adds a look-up button.
    if (n.unibanco) {
        ed("dbeCodReceitaUnb", "CODIGO_RECEITA_TRIBUTO", "Código Receita", 60);
        pesquisa("psqCodPagGPSUnb");
    } else {
        ed(nome("dbeReceita").constData(), "CODIGO_RECEITA_TRIBUTO", "Código Receita", 60);
    }
    ed(nome("dbeReceitaBruta").constData(), "VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada", 100);
    sai();
    painel(nome("pnlValorOutrasEntidades").constData(), nullptr, 0);
    ed(nome("dbeOutrasEntidades").constData(), "VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades", 100);
    sai();
    if (n.honorario) {
        painel(nome("pnlHonorario").constData(), nullptr, 0);
        ed(nome("dbeHonorario").constData(), "VALOR_HONORARIO", "Honorários", 90);
        sai();
    }
    linha();
    // Only the panel's name is tested, so the edit's and the look-up button's names must be given
    // along with it.
    if (n.painelCodigoPagamento) {
        painel(n.painelCodigoPagamento, nullptr, 0);
        ed(n.codigoPagamento, "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", 60);
        pesquisa(n.pesquisaCodigoPagamento);
        tx(nome("DBTextCodigoPagamento").constData(), "DESCRICAO_PARAMETRO_PAG_INSS", 300);
        sai();
    }
    // The same flag as for the fee panel above. This edit and the one below share the column
    // NUMERO_REFERENCIA_TRIBUTO, so a tab setting both honorario and referencia would show the
    // number twice.
    if (n.honorario) {
        painel(nome("pnlNumReferencia").constData(), nullptr, 0);
        ed(nome("dbeNumReferencia").constData(), "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência", 140);
        sai();
    }
    if (n.referencia) {
        rot(QStringLiteral("Nº Referência"), n.rotuloReferencia);
        auto* e = liga(new TDBEdit(atual()), n.referencia, "NUMERO_REFERENCIA_TRIBUTO");
        e->setFixedWidth(140);
        poe(e);
    }
    if (n.unibanco) {
        painel("pnlTipoDocumentoTribUnb", nullptr, 0);
        ed("dbeTipoDocUnb", "TIPO_DOCUMENTO", "Tipo Documento", 30);
        pesquisa("psqTipoDocUnb");
        sai();
    }
    linha();
    dt(nome("dbdVencimentoTributo").constData(), "DATA_VENCIMENTO_BOLETO", "Vencimento");
    painel(nome("pnlTipoServicoTributo").constData(), nullptr, 0);
    rg(nome("rgTipoServicoTributo").constData(), "FINALIDADE_DOC", "Tipo de Serviço", kServicoTributo, 2);
    sai();
    if (n.fgts) {
        linha();
        painel(nome("pnlFGTS").constData(), "FGTS");
        ed(nome("dbeIdFgts").constData(), "ID_FGTS", "Identificador", 140);
        ed(nome("dbeLacre").constData(), "NUMERO_LACRE_CONECT_SOCIAL", "Lacre", 90);
        ed(nome("dbeDigitoLacre").constData(), "DIGITO_LACRE_CONECT_SOCIAL", "Dígito", 30);
        sai();
    }
}

void MontadorModalidade::ipva(const char* painelParcela)
{
    linha();
    // The suffix comes from the running count, not from the tab's data: the first piece built has
    // dbeRenavam1, the second dbeRenavam2. Reordering the banks or pieces moves these names to
    // other tabs.
    const QByteArray s = QByteArray::number(++m_ipvas);
    ed(("dbeRenavam" + s).constData(), "RENAVAM", "Renavam", 110);
    ed(("dbeNovoRenavam" + s).constData(), "NOVO_RENAVAM", "Novo Renavam", 110);
    ed(("dbePlaca" + s).constData(), "PLACA", "Placa", 80);
    linha();
    ed(("dbeUF" + s).constData(), "UNIDADE_FEDERATIVA", "UF", 30);
    ed(("dbeMunicipio" + s).constData(), "CODIGO_MUNICIPIO", "Município", 70);
    ed(("dbeExercicioIpva" + s).constData(), "EXERCICIO", "Exercício", 60);
    if (painelParcela) {
        painel(painelParcela, nullptr, 0);
        ed(("dbeParcelaIpva" + s).constData(), "NUMERO_PARCELA_NOTIFICACAO", "Parcela", 50);
        sai();
    }
    linha();
    ed(("dbeIdContribuinteIpva" + s).constData(), "ID_CONTRIBUINTE", "CNPJ/CPF Contribuinte", 140);
    ed(("dbeNomeContribuinteIpva" + s).constData(), "NOME_CONTRIBUINTE", "Nome", 0);
}

void MontadorModalidade::boleto(const NomesBoleto& n)
{
    // The control names come from a table looked up by bank and layout, "CNAB 240" or empty. The
    // result is used without a test, so each pair given in the tabs' data needs an entry there.
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(n.banco, n.cnab240 ? QStringLiteral("CNAB 240") : QString());
    linha();
    ed(n.caixaBanco, "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa(n.pesquisaBanco);
    cadastro(n.cadastro);
    // The label starts empty, and the minimum width holds its place so that the controls to its
    // right do not shift when it gets a text.
    rot(QString(), n.rotuloBanco)->setMinimumWidth(200);
    ed(n.caixaTipo, "ID_TIPO_CODBAR", "Tipo CodBar", 50);
    pesquisa(n.pesquisaTipo);
    rot(QString(), n.rotuloTipo)->setMinimumWidth(160);
    linha();
    layout(c->layoutBoleto);
    const QByteArray rotulo = QByteArray("lblCampo") + c->caixaBoleto;
    rot(QStringLiteral("Código de Barra"), rotulo.constData());
    cx(c->caixaBoleto);
    bt(n.limpa, "Limpa", "Limpa o código");
    // Only the caption differs for bank 237 outside CNAB 240. The lamp is made and tied to the
    // reader's port as for the others.
    led(c->lampadaBoleto, c->rotuloBoleto, n.banco == 237 && !n.cnab240 ? "Leitor CodBar desativado" : "Leitor CodBar");
    linha();
    const QByteArray grade = QByteArray("DBCtrlGrid") + c->caixaBoleto;
    auto* g = new TDBGrid(atual());
    g->setObjectName(l1(grade.constData()));
    // The grid lists the rows of DS_Grid, the fields of the code with their values, not the
    // modality record.
    g->SetDataSource(&t.DS_Grid);
    g->SetReadOnly(true);
    g->AddColumn(QStringLiteral("DESCRICAO_CAMPO"), QStringLiteral("Campo"), 220);
    g->AddColumn(QStringLiteral("VALOR_CAMPO"), QStringLiteral("Valor"), 260);
    g->setFixedHeight(120);
    poe(g, 1);
    linha();
    // Bound to the grid's own source, so it shows the value of the row current there. The grid is
    // read only, which leaves this edit as the place to type.
    ed(n.campoGrade, "VALOR_CAMPO", "Valor do campo", 260, nullptr, &t.DS_Grid);
    // Keeps the names of a bank's two layouts apart: bank 237 gives dbdVencimentoBoleto237, and
    // with CNAB 240 dbdVencimentoBoleto237C.
    const QByteArray s = QByteArray::number(n.banco) + (n.cnab240 ? "C" : "");
    dt(("dbdVencimentoBoleto" + s).constData(), "DATA_VENCIMENTO_BOLETO", "Vencimento");
    if (n.pagamento)
        dt(("dbdPagamentoBoleto" + s).constData(), "DATA_PAGAMENTO_BOLETO", "Pagamento");
    ed(("dbeValorDocumento" + s).constData(), "VALOR_DOCUMENTO", "Valor Documento", 100);
}

void MontadorModalidade::arrecadacao(const NomesArrecadacao& n)
{
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(n.banco, n.cnab240 ? QStringLiteral("CNAB 240") : QString());
    linha();
    layout(c->layoutArrecadacao);
    if (n.fgts)
        ck(n.fgts, "PAGAMENTO_FGTS", "Pagamento de FGTS");
    // An empty name, not a null one, marks a bank without a reader lamp here: the test reads the
    // first character, so the pointer must be valid.
    if (*c->lampadaArrecadacao)
        led(c->lampadaArrecadacao, c->rotuloArrecadacao);
    linha();
    ed(c->caixaArrecadacao, "CODIGO_BARRA_BOLETO", "Código de Barras", 330);
    bt(n.limpaCodigo, "Limpa", "Limpa o código de barras");
    linha();
    rot(QStringLiteral("Linha Digitável"));
    const char* colunas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                             "LINHA_DIGITAVEL_BLOCO4"};
    // Block i is bound to column i, so the names in blocos must stand in the order of the digits
    // line. The edits have no captions of their own; the one label before them serves all four.
    for (int i = 0; i < 4; ++i)
        ed(c->blocos[i], colunas[i], nullptr, 110);
    bt(n.limpaBlocos, "Limpa", "Limpa a linha digitável");
    linha();
    dt(c->vencimentoArrecadacao, "DATA_VENCIMENTO_BOLETO", "Vencimento");
    // This amount takes its name from the table and does not go through valor(), so it leaves the
    // DBEditValor numbering alone.
    ed(c->valorArrecadacao, "VALOR", "Valor", 110);
}

void MontadorModalidade::pix(const NomesPix& n)
{
    linha();
    rg(n.tipoChave, "TIPO_CHAVE", "Tipo Chave", n.tipos, n.colunasTipo);
    linha();
    ed(n.chave, "CHAVE_PIX", "Chave PIX", 0);
    if (n.qrcode) {
        linha();
        mm(n.qrcode, "PIX_QRCODE", "PIX QR-Code");
    }
}

void MontadorModalidade::banco(const BancoModalidade& b)
{
    aba(b.nome, b.legenda);
    // Forgets the previous bank's page control, so a sheet can never be added to another bank's
    // tab. A bank's sheets need a Paginas piece of its own before them.
    m_paginas = nullptr;
    // Panels and sheets opened by the pieces must each be closed by a Fim in the same run. The sai
    // below closes the tab itself and counts on the stack being back at that level.
    for (const PecaModalidade& p : b.pecas)
        peca(p);
    sai();
}

// Turns one piece of data into calls on the helpers above. For the pieces read with std::get, the
// variant de must hold the type that goes with the kind; any other content throws
// std::bad_variant_access.
void MontadorModalidade::peca(const PecaModalidade& p)
{
    switch (p.peca) {
    case P::Linha: linha(); break;
    case P::Painel: painel(p.nome, p.rotulo, p.esticar); break;
    case P::Fim: sai(); break;
    case P::Paginas: m_paginas = paginas(p.nome); break;
    case P::Folha: folha(m_paginas, p.nome, p.rotulo); break;
    case P::Edicao: ed(p.nome, p.coluna, p.rotulo, p.largura, p.nomeRotulo); break;
    case P::Texto: tx(p.nome, p.coluna, p.largura); break;
    case P::Data: dt(p.nome, p.coluna, p.rotulo, p.nomeRotulo); break;
    case P::Hora: hr(p.nome, p.coluna, p.rotulo, p.nomeRotulo); break;
    case P::Opcoes: rg(p.nome, p.coluna, p.rotulo, p.itens, p.colunas); break;
    case P::Marca: ck(p.nome, p.coluna, p.rotulo); break;
    case P::Rotulo: {
        QLabel* r = rot(p.rotulo ? u8(p.rotulo) : QString(), p.nome);
        if (p.largura > 0)
            r->setMinimumWidth(p.largura);
        break;
    }
    case P::Pesquisa: pesquisa(p.nome); break;
    case P::Cadastro: cadastro(p.nome); break;
    case P::FormaLancamento: cb(std::get<ComboFormaLancamento>(p.de)); break;
    case P::Lista: {
        const ListaModalidade& l = std::get<ListaModalidade>(p.de);
        // A width of 0 means lk's default of 330 pixels here, not a stretching control as it does
        // for an edit.
        if (p.largura > 0)
            lk(p.nome, p.coluna, p.rotulo, t.*l.lista, l.chave, l.texto, p.largura);
        else
            lk(p.nome, p.coluna, p.rotulo, t.*l.lista, l.chave, l.texto);
        break;
    }
    case P::Valor: valor(); break;
    case P::ObservacaoPagfor: {
        // Bound to the title's source in the list form, not to the modality record, and made by
        // hand because mm would add a caption and use the modality's source.
        auto* obs = liga(new TDBMemo(atual()), p.nome, p.coluna, &t.m_lista.DS_TituloPagar);
        obs->setReadOnly(true);
        obs->setFixedHeight(40);
        poe(obs, 1);
        break;
    }
    case P::Favorecido: favorecido(std::get<NomesFavorecido>(p.de)); break;
    case P::ContaFavorecido: contaFavorecido(std::get<NomesConta>(p.de)); break;
    case P::Tributo: tributo(std::get<NomesTributo>(p.de)); break;
    // For this piece nome is not a control's name but that of the instalment panel; null leaves
    // the instalment out.
    case P::Ipva: ipva(p.nome); break;
    case P::Boleto: boleto(std::get<NomesBoleto>(p.de)); break;
    case P::Arrecadacao: arrecadacao(std::get<NomesArrecadacao>(p.de)); break;
    case P::Pix: pix(std::get<NomesPix>(p.de)); break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::monta()
{
    // The form must already have a QVBoxLayout as its layout: the cast is not checked at run time,
    // and the body is added to that column.
    MontadorModalidade(*this).monta(static_cast<QVBoxLayout*>(layout()));
}

}  // namespace zelva
