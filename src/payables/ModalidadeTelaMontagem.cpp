// The controls of the payment-modality editor: a tab per paying bank, on
// each the bank's posting form, the favoured party and account, and a page
// control with a sheet per family of posting forms. Every control carries
// the name the modality rules give it, so the rules' steps reach it.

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

namespace {

using Itens = std::initializer_list<std::pair<const char*, const char*>>;

QString l1(const char* s) { return QString::fromLatin1(s); }
QString u8(const char* s) { return QString::fromUtf8(s); }

// The radio buttons of a group in rows of `colunas`.
void emColunas(QGroupBox* grupo, int colunas)
{
    if (colunas <= 1)
        return;
    QList<QAbstractButton*> botoes = grupo->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    delete grupo->layout();
    auto* g = new QGridLayout(grupo);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(1);
    for (int i = 0; i < botoes.size(); ++i)
        g->addWidget(botoes[i], i / colunas, i % colunas);
}

// The purposes and kinds the groups offer.
const Itens kTipoPessoa = {{"Física", "F"}, {"Jurídica", "J"}};
const Itens kTipoChave4 = {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}};
const Itens kTipoChave5 = {
    {"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}, {"Dados Bancários", "05"}};
const Itens kTipoContaPix = {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}};
const Itens kServicoBradesco = {
    {"01 Crédito em Conta", "01"},       {"02 Aluguel/Condomínio", "02"}, {"03 Duplicata/Títulos", "03"},
    {"04 Dividendos", "04"},             {"05 Mensalidade Escolar", "05"}, {"06 Salários", "06"},
    {"07 Fornecedores", "07"},           {"08 Câmbios/Fundos/Bolsa", "08"}, {"09 Arrecadação/Tributos", "09"},
    {"10 Transferência Internacional", "10"}, {"11 DOC para Poupança", "11"}, {"12 DOC para Depósito Judicial", "12"},
    {"13 Outros", "13"},                 {"16 Pagamento de Bolsa Auxílio", "16"}, {"17 Benefício Previdenciário", "17"},
    {"18 Pensão Alimentícia", "18"},     {"19 Restituição de Tributos", "19"}};
const Itens kServicoItau = {{"10 Dividendos", "10"},
                            {"15 Debêntures", "15"},
                            {"20 Fornecedores", "20"},
                            {"22 Tributos", "22"},
                            {"30 Salários", "30"},
                            {"40 Fundos De Investimentos", "40"},
                            {"50 Sinistros De Seguros", "50"},
                            {"60 Despesas Viajante Em Trânsito", "60"},
                            {"80 Representantes Autorizados", "80"},
                            {"90 Benefícios", "90"},
                            {"98 Diversos", "98"}};
const Itens kServicoBB = {{"20 Pagamento Fornecedor", "20"},      {"30 Pagamento de Salários", "30"},
                          {"50 Pagamento de Sinistros", "50"},     {"60 Despesas Viajante em Trânsito", "60"},
                          {"70 Pagamento Autorizado", "70"},       {"75 Pagamento Credenciados", "75"},
                          {"80 Pagamento de Representantes", "80"}, {"90 Pagamento de Benefícios", "90"},
                          {"98 Pagamentos Diversos", "98"},        {"22 Tributos", "22"}};
const Itens kServicoUnb = {{"1 Pagamento Salários", "1"}, {"2 Fornecedores", "2"},        {"3 Terceiros", "3"},
                           {"4 Serviços", "4"},           {"7 Ordem de Pagamento", "7"}, {"8 Cheque Administrativo", "8"}};
const Itens kServicoDup3 = {{"20 Pagamento Fornecedores", "20"}, {"98 Pagamentos Diversos", "98"}, {"22 Tributos", "22"}};
const Itens kServicoDup4 = {{"14 Consulta de Tributos", "14"}, {"22 Tributos", "22"}, {"90 Benefícios", "90"},
                            {"98 Diversos", "98"}};
const Itens kServicoTributo = {{"22 Tributos", "22"}, {"98 Pagamentos Diversos", "98"}};
const Itens kServicoSantander = {{"20 Fornecedores", "20"}, {"30 Salários", "30"}, {"98 Diversos", "98"}};
const Itens kTipoConta12 = {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}};
const Itens kCamaraDocTed = {{"DOC", "700"}, {"TED", "018"}};
const Itens kCamaraBanrisul = {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}};
const Itens kCamaraSafra = {{"DOC", "01"}, {"TED", "02"}, {"Conta Corrente", "03"}};
const Itens kCamaraUnb = {{"DOC", "5"}, {"TED", "7"}, {"TED Especial", "8"}};
const Itens kCamaraReal = {{"DOC", "700"}, {"TED CIP", "018"}, {"TED STR", "810"}};
const Itens kDocumentoSafra = {{"DUP", "DUP"}, {"NF", "NF"}, {"REC", "REC"}, {"NFF", "NFF"},
                               {"BLQ", "BLQ"}, {"OUT", "OUT"}, {"NP", "NP"}};
const Itens kOcorrenciaSafra = {{"01 Inclusão", "01"},    {"02 Alteração", "02"},  {"03 Exclusão", "03"},
                                {"04 Autorização", "04"}, {"05 Bloqueio", "05"}, {"06 Desbloqueio", "06"}};
const Itens kPagamentoSofisa = {{"01 Crédito em Conta", "01"}, {"03 Duplicata/Títulos", "03"}, {"06 Salários", "06"},
                                {"07 Fornecedores", "07"}};
const Itens kTipoDocumentoPagfor = {{"01 Nota Fiscal/Fatura", "01"}, {"02 Fatura", "02"}, {"03 Nota Fiscal", "03"},
                                    {"04 Duplicata", "04"}, {"05 Outros", "05"}};
const Itens kDocTed = {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}};
const Itens kFinalidadePagfor = {
    {"1 Crédito em Conta Corrente", "1"}, {"2 Pagamento de Aluguel", "2"}, {"3 Pagamento de Duplicatas", "3"},
    {"4 Pagamento de Dividendos", "4"},   {"5 Mensalidades Escolares", "5"}, {"6 Pagamento de Salários", "6"},
    {"7 Pagamento a Fornecedores", "7"},  {"8 Operações de Câmbio", "8"},  {"9 Repasse de Arrecadação", "9"},
    {"10 Transferência Internacional", "10"}, {"11 DOC para Poupança", "11"}, {"12 DOC para Depósito Judicial", "12"},
    {"13 Pensão Alimentícia", "13"},      {"14 Restituição de Imposto de Renda", "14"}, {"99 Outros", "99"}};
const Itens kFinalidadePagforCurta = {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}};
const Itens kTipoContaPagfor = {{"01 Conta Corrente Individual", "01"}, {"02 Conta Poupança Individual", "02"},
                                {"03 Conta Depósito Judicial", "03"},   {"11 Conta Corrente Conjunta", "11"},
                                {"12 Conta Poupança Conjunta", "12"},   {"13 Conta Depósito Judicial Conjunta", "13"}};
const Itens kFinalidadeHsbc = {{"20 Pagamento a Fornecedores", "20"}, {"30 Pagamento de Salários", "30"},
                               {"95 Tributos", "95"},                 {"98 Diversos", "98"}};
const Itens kReconhecimento = {{"Sim", "S"}, {"Não", "N"}};

}  // namespace

// Builds the editor's controls in rows: each container a column of rows,
// each row a line of controls, a panel a container of its own.
class MontadorModalidade {
public:
    explicit MontadorModalidade(TF_Titulo_Pagar_Detalhe_Modalidade& tela)
        : t(tela), ds(tela.m_detalhe.DS_Titulo_Modalidade)
    {
    }

    void monta(QVBoxLayout* coluna);

private:
    struct Nivel {
        QWidget* w;
        QVBoxLayout* coluna;
        QHBoxLayout* linha = nullptr;
    };

    // Containers and rows.
    void entra(QWidget* w, int margem = 4)
    {
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(margem, margem, margem, margem);
        v->setSpacing(3);
        m_pilha.push_back({w, v});
    }
    void sai()
    {
        fechaLinha();
        m_pilha.back().coluna->addStretch();
        m_pilha.pop_back();
    }
    void fechaLinha()
    {
        if (QHBoxLayout* l = m_pilha.back().linha)
            if (!m_esticada)
                l->addStretch();
        m_pilha.back().linha = nullptr;
        m_esticada = false;
    }
    void linha()
    {
        fechaLinha();
        auto* l = new QHBoxLayout;
        l->setSpacing(4);
        m_pilha.back().coluna->addLayout(l);
        m_pilha.back().linha = l;
    }
    QWidget* atual() const { return m_pilha.back().w; }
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
        x->setMinimumWidth(60);
        largura(x, pixels);
        return poe(x, pixels > 0 ? 0 : 1);
    }
    TDBDateEdit* dt(const char* nome, const char* coluna, const char* rotulo, const char* nomeRotulo = nullptr,
                    bool hora = false)
    {
        rot(u8(rotulo), nomeRotulo);
        auto* d = liga(new TDBDateEdit(atual()), nome, coluna);
        if (hora)
            d->setDisplayFormat(QStringLiteral("HH:mm"));
        d->setFixedWidth(hora ? 70 : 110);
        return poe(d);
    }
    TDBMemo* mm(const char* nome, const char* coluna, const char* rotulo, int altura = 46)
    {
        rot(u8(rotulo));
        auto* m = liga(new TDBMemo(atual()), nome, coluna);
        m->setFixedHeight(altura);
        return poe(m, 1);
    }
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
        emColunas(g, colunas);
        return poe(g);
    }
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
        poe(l);
        QLabel* r = rot(u8(texto), rotulo);
        l->OnChange = [this, r](TComLed& lampada, bool ligado) { t.mostraLampada(lampada, ligado, r); };
        return l;
    }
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
        c->SetStyle(csDropDownList);
        c->setMinimumWidth(330);
        return poe(c);
    }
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
        poe(p, esticar);
        entra(p, titulo ? 4 : 0);
        return p;
    }
    QTabWidget* paginas(const char* nome)
    {
        linha();
        auto* p = new QTabWidget(atual());
        p->setObjectName(l1(nome));
        poe(p, 1);
        fechaLinha();
        m_pilha.back().coluna->setStretch(m_pilha.back().coluna->count() - 1, 1);
        return p;
    }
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
    void favorecido(const char* nomePainel, const char* razao, const char* tipo, const char* documento);
    struct NomesConta {
        const char* painel;
        const char* banco;
        const char* pesquisa;
        const char* cadastro;
        const char* nomeBanco;
        const char* agencia;
        const char* digitoAgencia;
        const char* conta;
        const char* digitoConta;
        const char* sufixo;  // of the labels lblAgForn<sufixo> ...
    };
    void contaFavorecido(const NomesConta& n);
    struct NomesTributo {
        const char* sufixo;
        const char* painelExercicio;
        const char* rotuloExercicio;
        const char* rotuloReferencia = nullptr;  // Santander, Real, Unibanco
        const char* referencia = nullptr;
        bool honorario = false;                  // Bradesco, Itaú
        const char* painelCodigoPagamento = nullptr;
        const char* codigoPagamento = nullptr;
        const char* pesquisaCodigoPagamento = nullptr;
        bool unibanco = false;
        bool fgts = true;
    };
    void tributo(const NomesTributo& n);
    void ipva(const char* painelParcela);
    struct NomesBoleto {
        int banco;
        bool cnab240;
        const char* caixaBanco;
        const char* pesquisaBanco;
        const char* rotuloBanco;
        const char* caixaTipo;
        const char* pesquisaTipo;
        const char* rotuloTipo;
        const char* cadastro;
        const char* limpa;
        const char* campoGrade;
    };
    void boleto(const NomesBoleto& n, bool pagamento = false);
    struct NomesArrecadacao {
        int banco;
        bool cnab240;
        const char* limpaCodigo;
        const char* limpaBlocos;
        const char* fgts;  // the FGTS check box of the sheet, null for none
    };
    void arrecadacao(const NomesArrecadacao& n);
    void pix(const char* tipoChave, const char* chave, const char* qrcode, Itens tipos, int colunasTipo);

    void topo();
    void brasil();
    void santander();
    void banrisul();
    void pagfor();
    void bradesco240();
    void itau();
    void real();
    void hsbc();
    void unibanco();
    void safra();
    void sofisa();
    void citibank();
    void sicoob();

    QWidget* banco(const char* nome, const char* legenda)
    {
        auto* w = new QWidget(t.PageControl1);
        w->setObjectName(l1(nome));
        t.PageControl1->addTab(w, u8(legenda));
        t.registra(w);
        t.m_folhas.insert(w->objectName(), t.PageControl1);
        entra(w);
        return w;
    }
    void valor(const char* nome = nullptr)
    {
        // Numbered within the one screen built, so each build names its
        // edits alike however many were built before it.
        const QByteArray automatico = "DBEditValor" + QByteArray::number(++m_valores);
        ed(nome ? nome : automatico.constData(), "VALOR", "Valor", 110);
    }

    TF_Titulo_Pagar_Detalhe_Modalidade& t;
    TDataSource& ds;
    std::vector<Nivel> m_pilha;
    bool m_esticada = false;
    int m_valores = 0;
};

void MontadorModalidade::monta(QVBoxLayout* coluna)
{
    auto* corpo = new QWidget(&t);
    coluna->addWidget(corpo, 1);
    entra(corpo, 6);
    topo();
    t.PageControl1 = paginas("PageControl1");
    brasil();
    santander();
    banrisul();
    pagfor();
    bradesco240();
    itau();
    real();
    hsbc();
    unibanco();
    safra();
    sofisa();
    citibank();
    sicoob();
    sai();
}

void MontadorModalidade::topo()
{
    linha();
    t.DBEdit2 = ed("DBEdit2", "CODIGO_BANCO_MODALIDADE", "Banco Pagador", 50);
    t.SpeedButton6 = pesquisa("SpeedButton6");
    tx("DBText1", "BANCO_MODALIDADE", 260);
    rot(QStringLiteral("Modalidade"));
    tx("DBText2", "MODALIDADE_PAGAMENTO", 40);
    rot(QStringLiteral("Título"));
    tx("DBText3", "SEQUENCIAL_TITULO_PAGAR", 70);
}

void MontadorModalidade::favorecido(const char* nomePainel, const char* razao, const char* tipo, const char* documento)
{
    painel(nomePainel, "Favorecido");
    ed(razao, "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg(tipo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed(documento, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
}

void MontadorModalidade::contaFavorecido(const NomesConta& n)
{
    painel(n.painel, "Dados Bancários do Favorecido");
    const QByteArray s(n.sufixo);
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
    const auto nome = [&s](const char* prefixo) { return QByteArray(prefixo) + s; };
    linha();
    ed(nome("dbeTipoContribuinte").constData(), "TIPO_CONTRIBUINTE", "Tipo Contribuinte", 30);
    ed(nome("dbeIdContribuinte").constData(), "ID_CONTRIBUINTE", "Identificação", 140);
    ed(nome("dbeNomeContribuinte").constData(), "NOME_CONTRIBUINTE", "Nome", 0);
    linha();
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
    if (n.painelCodigoPagamento) {
        painel(n.painelCodigoPagamento, nullptr, 0);
        ed(n.codigoPagamento, "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", 60);
        pesquisa(n.pesquisaCodigoPagamento);
        tx(nome("DBTextCodigoPagamento").constData(), "DESCRICAO_PARAMETRO_PAG_INSS", 300);
        sai();
    }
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
    static int n = 0;
    const QByteArray s = QByteArray::number(++n);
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

void MontadorModalidade::boleto(const NomesBoleto& n, bool pagamento)
{
    const CaixasCodigoBanco* c = CaixasCodigoDoBanco(n.banco, n.cnab240 ? QStringLiteral("CNAB 240") : QString());
    linha();
    ed(n.caixaBanco, "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa(n.pesquisaBanco);
    cadastro(n.cadastro);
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
    led(c->lampadaBoleto, c->rotuloBoleto, n.banco == 237 && !n.cnab240 ? "Leitor CodBar desativado" : "Leitor CodBar");
    linha();
    const QByteArray grade = QByteArray("DBCtrlGrid") + c->caixaBoleto;
    auto* g = new TDBGrid(atual());
    g->setObjectName(l1(grade.constData()));
    g->SetDataSource(&t.DS_Grid);
    g->SetReadOnly(true);
    g->AddColumn(QStringLiteral("DESCRICAO_CAMPO"), QStringLiteral("Campo"), 220);
    g->AddColumn(QStringLiteral("VALOR_CAMPO"), QStringLiteral("Valor"), 260);
    g->setFixedHeight(120);
    poe(g, 1);
    linha();
    ed(n.campoGrade, "VALOR_CAMPO", "Valor do campo", 260, nullptr, &t.DS_Grid);
    const QByteArray s = QByteArray::number(n.banco) + (n.cnab240 ? "C" : "");
    dt(("dbdVencimentoBoleto" + s).constData(), "DATA_VENCIMENTO_BOLETO", "Vencimento");
    if (pagamento)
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
    if (*c->lampadaArrecadacao)
        led(c->lampadaArrecadacao, c->rotuloArrecadacao);
    linha();
    ed(c->caixaArrecadacao, "CODIGO_BARRA_BOLETO", "Código de Barras", 330);
    bt(n.limpaCodigo, "Limpa", "Limpa o código de barras");
    linha();
    rot(QStringLiteral("Linha Digitável"));
    const char* colunas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                             "LINHA_DIGITAVEL_BLOCO4"};
    for (int i = 0; i < 4; ++i)
        ed(c->blocos[i], colunas[i], nullptr, 110);
    bt(n.limpaBlocos, "Limpa", "Limpa a linha digitável");
    linha();
    dt(c->vencimentoArrecadacao, "DATA_VENCIMENTO_BOLETO", "Vencimento");
    ed(c->valorArrecadacao, "VALOR", "Valor", 110);
}

void MontadorModalidade::pix(const char* tipoChave, const char* chave, const char* qrcode, Itens tipos, int colunasTipo)
{
    linha();
    rg(tipoChave, "TIPO_CHAVE", "Tipo Chave", tipos, colunasTipo);
    linha();
    ed(chave, "CHAVE_PIX", "Chave PIX", 0);
    if (qrcode) {
        linha();
        mm(qrcode, "PIX_QRCODE", "PIX QR-Code");
    }
}

void MontadorModalidade::brasil()
{
    banco("TabBrasil", "Banco do Brasil");
    cb(ComboFormaLancamento::Brasil);
    valor();
    ck("ckPagFGTSBB", "PAGAMENTO_FGTS", "Pagamento de FGTS");
    linha();
    favorecido("pnlFavorecidoBB", "dbeRazaoFavorecidoBB", "rgTipoPessoaBB", "dbeCnpjFavorecidoBB");
    linha();
    contaFavorecido({"pnlDadosFavorecidoBB", "dbeCodBancoForn", "psqBancoBB1", nullptr, "DBTextBancoBB", "dbAgFornBB",
                     "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB", "BB"});
    QTabWidget* p = paginas("pgFormaLancBB");
    folha(p, "TabCreditoCCBB", "Crédito em Conta Corrente");
    ed("dbeCompensacaoBB", "CODIGO_COMPENSACAO", "Câmara de Compensação", 50);
    linha();
    painel("pnlTipoServPagBB", nullptr, 0);
    rg("rgTipoServicoBB", "FINALIDADE_DOC", "Tipo de Serviço", kServicoBB, 3);
    sai();
    sai();
    folha(p, "TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({1, false, "dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "dbtTipoCodBarBB", "psqTipoCodBarBB",
            "lblTipoCodBarBB", "SpeedButton14", "btnApagaCodBarBB", "dbeCampoBoletoBB"});
    linha();
    rg("rgTipoServicoDupBB", "FINALIDADE_DOC", "Tipo de Serviço", kServicoDup4, 4);
    sai();
    folha(p, "TabTributoBB", "Tributo ");
    tributo({"BB", "pnlDataExercicioBB", "lblExercicioBB"});
    sai();
    sai();
}

void MontadorModalidade::santander()
{
    banco("TabSantander", "Santander");
    cb(ComboFormaLancamento::Santander);
    valor();
    linha();
    favorecido("pnlFavorecidoSantander", "dbeRazaoFavorecidoSantander", "rgTipoPessoaSantander",
               "dbeCnpjFavorecidoSantander");
    linha();
    contaFavorecido({"pnlDadosFavorecidoSantander", "dbeCodBancoFornSantander", "psqBancoSantander1", nullptr,
                     "DBTextBancoSantander", "dbAgFornSantander", "dbDigAgFornSantander", "dbCcFornSantander",
                     "dbDigCcFornSantander", "Santander"});
    linha();
    painel("pnlObservacao", "Observação Pagamento Eletrônico");
    auto* obs = liga(new TDBMemo(atual()), "DBMemoObservacaoSantander", "OBSERVACAO_PAGFOR", &t.m_lista.DS_TituloPagar);
    obs->setReadOnly(true);
    obs->setFixedHeight(40);
    poe(obs, 1);
    sai();
    QTabWidget* p = paginas("pgFormaLancSantander");
    folha(p, "TabCreditoCCSantander", "Crédito em Conta Corrente");
    painel("pnlTipoContaSantander", nullptr, 0);
    rg("rgTipoContaSantander", "TIPO_CONTA", "Tipo Conta", kTipoConta12, 2);
    sai();
    painel("pnlCamaraCompensacaoSantander", nullptr, 0);
    rg("rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraDocTed, 2);
    sai();
    painel("pnlTipoServicoSantander", nullptr, 0);
    rg("rgTipoServicoSantander", "FINALIDADE_DOC", "Tipo de Serviço", kServicoSantander, 3);
    sai();
    sai();
    folha(p, "TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({33, false, "dbtCodBancoFornSantander", "psqBancoSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander",
            "psqTipoCodBarSantander", "lblTipoCodBarSantander", "SpeedButton25", "SpeedButton23",
            "dbeCampoBoletoSantander"});
    sai();
    folha(p, "TabTributoSantander", "Tributo ");
    tributo({"Santander", "pnlDataExercicioSantander", "lblExercicioSantander", "lblReferenciaTributoSantander",
             "dbeReferenciaTributoSantander"});
    sai();
    folha(p, "TabIpvaSantander", "Ipva");
    ipva(nullptr);
    sai();
    folha(p, "TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras");
    arrecadacao({33, false, "SpeedButton24", "SpeedButton28", nullptr});
    sai();
    sai();
}

void MontadorModalidade::banrisul()
{
    banco("tabBanrisul", "Banrisul");
    lk("cmbBanrisulModalidade", "MODALIDADE_PAGAMENTO", "Modalidade", t.DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
       "DESCRICAO_MODALIDADE");
    valor();
    linha();
    painel("PnlBanrisulFavorecido", "Favorecido");
    ed("edtBanrisulFavorecido", "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg("rgBanrisulTipoPessoa", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("edtBanrisulCnpjFavorecido", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
    QTabWidget* p = paginas("pgcBanrisulTipoDocumentos");
    folha(p, "tabBanrisulContaCorrente", "Crédito em Conta Corrente");
    ed("edtBanrisulBancoFornecedor", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("btnBanrisulBancoFornecedor");
    tx("DBTextBancoBanrisul", "BANCO_CREDITO", 200);
    ed("edtBanrisulAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("edtBanrisulDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("edtBanrisulContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("edtBanrisulDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    rg("rgpBanrisulCamaraCompensacao", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraBanrisul, 3);
    linha();
    lk("cmbBanrisulFinalidadeDoc", "FINALIDADE_DOC", "Finalidade DOC", t.DS_FinalidadeDocPagto, "FINALIDADE_DOC",
       "DESCRICAO_FINALIDADE_DOC", 220);
    lk("cmbBanrisulFinalidadeTed", "FINALIDADE_TED", "Finalidade TED", t.DS_FinalidadeTedPagto, "FINALIDADE_TED",
       "DESCRICAO_FINALIDADE_TED", 220);
    linha();
    lk("cmbBanrisulCompTipoServico", "COMP_TIPO_SERVICO", "Complemento Tipo Serviço", t.DS_CompTipoServicoPagto,
       "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO", 220);
    linha();
    painel("pnlBanrisulPix", "PIX");
    rg("ckb_Banrisul_tipo_chave_pix", "TIPO_CHAVE", "Tipo Chave", kTipoChave5, 5);
    linha();
    rg("ckb_Banrisul_tipo_conta_pix", "TIPO_CONTA", "Tipo Conta", kTipoContaPix, 3);
    ed("edt_Banrisul_chave_pix", "CHAVE_PIX", "Chave PIX", 0);
    sai();
    sai();
    folha(p, "tabBanrisulTT", "Liquidação de Títulos");
    boleto({41, false, "edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul",
            "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul", "SpeedButton35",
            "btnBanrisulCodBarraLimpa", "dbeCampoBoletoBanrisul"},
           true);
    sai();
    folha(p, "tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras");
    arrecadacao({41, false, "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel", "cxDBCheckBox2"});
    sai();
    folha(p, "tabBanrisulTributo", "Tributos");
    ed("edtExercicioBanrisul", "EXERCICIO", "Exercício (DDMMAAAA)", 80, "LblExercicioBanrisul");
    ed("edtBanrisulReceita", "CODIGO_RECEITA_TRIBUTO", "Código Receita", 60);
    linha();
    ed("edtBanrisulTributoNumeroReferencia", "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência", 140,
       "lblBanrisulTributoNumeroReferencia");
    linha();
    ed("edtBanrisulTributoCodPagamento", "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", 60,
       "lblBanrisulTributoCodPagamento");
    pesquisa("btnBanrisulTributoCodPagamento");
    tx("ettBanrisulTributoCodPagamento", "DESCRICAO_PARAMETRO_PAG_INSS", 300);
    linha();
    ed("edtBanrisulIdContribuinte", "ID_CONTRIBUINTE", "CNPJ/CPF Contribuinte", 140);
    ed("edtBanrisulOutrasEntidades", "VALOR_OUTRAS_ENTIDADES", "Outras Entidades", 90);
    dt("edtBanrisulVencimentoTributo", "DATA_VENCIMENTO_BOLETO", "Vencimento");
    sai();
    sai();
}

void MontadorModalidade::pagfor()
{
    banco("TabBradesco", "Bradesco");
    cb(ComboFormaLancamento::BradescoPagfor);
    ed("DBEdit1", "VALOR", "Valor", 110);
    linha();
    ed("DBEdit32", "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", 0);
    rg("rgTipoPessoaPagfor", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("DBEdit33", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    QTabWidget* p = paginas("PageControl2");
    folha(p, "TabSheet_cc", "Crédito em Conta Corrente");
    ed("DBEdit19", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("SpeedButton2");
    cadastro("SpeedButton7");
    tx("DBText5", "BANCO_CREDITO", 200);
    linha();
    ed("DBEdit20", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("DBEdit21", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("DBEdit22", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("DBEdit23", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    rot(QStringLiteral("Tipo Documento"), "Label45");
    rg("AdrockRadioGroup5", "TIPO_DOCUMENTO", "", kTipoDocumentoPagfor, 3);
    linha();
    dt("AdrockDBDateTimeEdit1", "HORA_CONSULTA_SALDO", "Hora Consulta Saldo", "Label3", true);
    ed("Edit1", "INSTRUCAO", "Instrução", 0);
    sai();
    folha(p, "TabSheet_doc", "DOC - Documento de Ordem de Crédito");
    ed("DBEdit26", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("SpeedButton3");
    tx("DBText6", "BANCO_CREDITO", 200);
    ed("DBEdit27", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("DBEdit28", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("DBEdit29", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("DBEdit30", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    rg("AdrockRadioGroup2", "CAMPO_LIVRE", "Tipo DOC/TED", kDocTed, 1);
    rg("AdrockRadioGroup3", "FINALIDADE_DOC", "Finalidade", kFinalidadePagfor, 3);
    rg("AdrockRadioGroup4", "FINALIDADE_DOC", "Finalidade", kFinalidadePagforCurta, 1);
    linha();
    rg("AdrockDBRadioGroup1", "TIPO_CONTA", "Tipo Conta", kTipoContaPagfor, 3);
    dt("AdrockDBDateTimeEdit4", "HORA_CONSULTA_SALDO", "Hora Consulta Saldo", "Label2", true);
    sai();
    folha(p, "TabSheet_terceiro", "Título de Terceiro");
    boleto({237, false, "edBanco", "B_Banco_Pagfor", "lbbanco", "dbtTipoCodBar", "psqTipoCodBar", "lblTipoCodBar",
            "cadBanco", "SpeedButton1", "dbeCampoBoletoPagfor"});
    sai();
    folha(p, "TabSheet_ChequeOp", "Cheque OP");
    ed("DBEdit34", "INSTRUCAO", "Instrução", 0);
    sai();
    folha(p, "TabDDA", "Rastreamento de Títulos (DDA)");
    ed("DBEdit115", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("SpeedButton4");
    tx("DBText7", "BANCO_CREDITO", 200);
    ed("DBEdit116", "CODIGO_RASTREAMENTO", "Código Rastreamento", 330);
    linha();
    rg("cxDBRadioGroup10", "TIPO_CONTA", "Tipo Conta", kTipoContaPagfor, 3);
    rg("cxDBRadioGroup18", "TIPO_DOCUMENTO", "Tipo Documento", kTipoDocumentoPagfor, 3);
    linha();
    painel("Panel14", "Código de Barras");
    ed("DBEdit117", "MOEDA", "Moeda", 30);
    ed("DBEdit118", "CAMPO_LIVRE", "Campo Livre", 220);
    ed("DBEdit119", "DIGITO_CODIGO_BARRA", "Dígito", 30);
    rg("cxDBRadioGroup11", "RECONHECIMENTO_DIVIDA", "Reconhece Dívida", kReconhecimento, 2);
    ed("DBEdit120", "CODIGO_MOTIVO_ALEGACAO", "Alegação", 50);
    sai();
    sai();
    sai();
}

void MontadorModalidade::bradesco240()
{
    banco("TabBradescoCNAB240", "Bradesco");
    cb(ComboFormaLancamento::BradescoCnab240);
    valor();
    linha();
    favorecido("pnlFavorecidoBradesco", "dbeRazaoFavorecidoBradesco", "rgTipoPessoaBradesco", "dbeCnpjFavorecidoBradesco");
    linha();
    contaFavorecido({"pnlDadosFavorecidoBradesco", "dbeCodBancoFornBradesco", "psqBancoBradesco", nullptr,
                     "DBTextBancoBradesco", "dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco",
                     "dbDigCcFornBradesco", "Bradesco"});
    QTabWidget* p = paginas("pgFormaLancBradesco");
    folha(p, "TabCreditoCCBradesco", "Crédito em Conta Corrente");
    rg("rgTipoServicoBradesco", "FINALIDADE_DOC", "Tipo de Serviço", kServicoBradesco, 4);
    sai();
    folha(p, "TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({237, true, "dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco", "dbtTipoCodBarBradesco",
            "psqTipoCodBarbradesco", "lblTipoCodBarBradesco", "SpeedButton31", "SpeedButton26", "dbeCampoBoletoBrd"},
           true);
    linha();
    rg("rgTipoServicoDupBradesco", "FINALIDADE_DOC", "Tipo de Serviço", kServicoDup3, 3);
    sai();
    folha(p, "TabTributoBradesco", "Tributo ");
    tributo({"Bradesco", "pnlDataExercicioBradesco", "lblExercicioBradesco", nullptr, nullptr, true,
             "pnlCodigoPagamentoBradesco", "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", false, false});
    sai();
    folha(p, "TabIpvaBradeco", "Ipva");
    ipva(nullptr);
    sai();
    folha(p, "TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras");
    arrecadacao({237, true, "SpeedButton27", "SpeedButton13", nullptr});
    linha();
    dt("dbdPagamentoArrecadacaoBradesco", "DATA_PAGAMENTO_BOLETO", "Pagamento");
    sai();
    folha(p, "TabPix", "Pix");
    pix("cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", kTipoChave4, 4);
    linha();
    rg("cxDBRG_tipo_do_pagamento", "FINALIDADE_DOC", "Tipo do Pagamento", kServicoBradesco, 4);
    linha();
    rg("cxDBRG_tipo_conta_pix", "TIPO_CONTA", "Tipo Conta", kTipoContaPix, 3);
    sai();
    sai();
}

void MontadorModalidade::itau()
{
    banco("TabItau", "Itaú");
    cb(ComboFormaLancamento::Itau);
    valor();
    linha();
    favorecido("pnlFavorecidoItau", "dbeRazaoFavorecidoItau", "rgTipoPessoaItau", "dbeCnpjFavorecidoItau");
    linha();
    contaFavorecido({"pnlDadosFavorecidoItau", "dbeCodBancoFornItau", "psqBancoItau1", nullptr, "DBTextBancoItau",
                     "dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "Itau"});
    linha();
    painel("pnlPagadorItau", "Pagador / Sacador");
    ed("dbeRazaoPagadorItau", "RAZAO_SOCIAL_PAGADOR", "Pagador", 0);
    ed("dbeTipoPessoaPagadorItau", "TIPO_PESSOA_PAGADOR", "Tipo", 20);
    ed("dbeCnpjPagadorItau", "CNPJ_CPF_PAGADOR", "CNPJ/CPF", 140);
    linha();
    ed("dbeRazaoSacadorItau", "RAZAO_SOCIAL_SACADOR", "Sacador", 0);
    ed("dbeTipoPessoaSacadorItau", "TIPO_PESSOA_SACADOR", "Tipo", 20);
    ed("dbeCnpjSacadorItau", "CNPJ_CPF_SACADOR", "CNPJ/CPF", 140);
    sai();
    QTabWidget* p = paginas("pgFormaLancItau");
    folha(p, "TabCreditoCCItau", "Crédito em Conta Corrente");
    rg("rgTipoServicoItau", "FINALIDADE_DOC", "Tipo de Serviço", kServicoItau, 3);
    sai();
    folha(p, "TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({341, false, "dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "dbtTipoCodBarItau",
            "psqTipoCodBarItau", "lblTipoCodBarItau", "SpeedButton21", "SpeedButton22", "dbeCampoBoletoItau"});
    linha();
    rg("rgTipoServicoDupItau", "FINALIDADE_DOC", "Tipo de Serviço", kServicoDup3, 3);
    sai();
    folha(p, "TabTributoItau", "Tributo ");
    tributo({"Itau", "pnlDataExercicioItau", "lblExercicioItau", nullptr, nullptr, true, "pnlCodigoPagamento",
             "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", false, false});
    sai();
    folha(p, "TabIpvaItau", "Ipva");
    ipva(nullptr);
    sai();
    folha(p, "tbPIX", "Pix");
    pix("cxTipoChave", "memoChave", "memoQRCode", kTipoChave4, 4);
    linha();
    rg("cxDBRG_itau_pix", "FINALIDADE_DOC", "Tipo de Serviço", kServicoItau, 4);
    linha();
    rg("cxTipoContaItau", "TIPO_CONTA", "Tipo Conta", kTipoContaPix, 3);
    sai();
    sai();
}

void MontadorModalidade::real()
{
    banco("TabReal", "Banco Real");
    cb(ComboFormaLancamento::Real);
    valor();
    ck("ckPagFGTSReal", "PAGAMENTO_FGTS", "Pagamento de FGTS");
    linha();
    favorecido("pnlFavorecidoReal", "dbeRazaoFavorecidoReal", "rgTipoPessoaReal", "dbeCnpjFavorecidoReal");
    linha();
    contaFavorecido({"pnlDadosFavorecidoReal", "dbeCodBancoFornReal", "psqBancoReal1", nullptr, "DBTextBancoReal",
                     "dbAgFornReal", "dbDigAgFornReal", "dbCcFornReal", "dbDigCcFornReal", "Real"});
    QTabWidget* p = paginas("pgFormaLancReal");
    folha(p, "TabCreditoCCReal", "Crédito em Conta Corrente");
    rg("rgCamaraCompensacaoReal", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraReal, 3);
    rg("rgTipoServicoReal", "FINALIDADE_DOC", "Tipo de Serviço", kServicoSantander, 3);
    sai();
    folha(p, "TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({356, false, "dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "dbtTipoCodBarReal",
            "psqTipoCodBarReal", "lblTipoCodBarReal", "SpeedButton15", "SpeedButton16", "dbeCampoBoletoReal"});
    linha();
    rg("rgTipoServicoDupReal", "FINALIDADE_DOC", "Tipo de Serviço", kServicoDup4, 4);
    sai();
    folha(p, "TabTributoReal", "Tributo ");
    tributo({"Real", "pnlDataExercicio", "lblExercicio", "lblReferenciaTributo", "dbeReferenciaTributo"});
    sai();
    folha(p, "TabIpvaReal", "Ipva");
    ipva("pnlParcelaIpvaReal");
    sai();
    sai();
}

void MontadorModalidade::hsbc()
{
    banco("TabHSBC", "HSBC");
    cb(ComboFormaLancamento::Hsbc);
    QTabWidget* p = paginas("PageControl3");
    folha(p, "TabSheet1", "Crédito em Conta Corrente");
    ed("DBEdit4", "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", 0);
    rg("rgTipoPessoaHSBC", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("DBEdit5", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    linha();
    ed("DBEdit6", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("SpeedButton8");
    tx("DBText8", "BANCO_CREDITO", 200);
    ed("DBEdit7", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("DBEdit9", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("DBEdit8", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("DBEdit10", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    ed("DBEdit3", "VALOR", "Valor", 110);
    rg("AdrockDBRadioGroup6", "TIPO_CONTA", "Tipo Conta", kTipoConta12, 2);
    rg("AdrockDBRadioGroup12", "FINALIDADE_DOC", "Finalidade", kFinalidadeHsbc, 2);
    linha();
    rot(QStringLiteral("Código Pagamento INSS"), "Label17");
    auto* inss = liga(new TDBEdit(atual()), "DBEdit11", "CODIGO_PARAMETRO_PAG_INSS");
    inss->setFixedWidth(60);
    poe(inss);
    pesquisa("SpeedButton9");
    tx("DBText4", "DESCRICAO_PARAMETRO_PAG_INSS", 300);
    sai();
    folha(p, "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    boleto({399, false, "DBEdit13", "SpeedButton10", "Label21", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC",
            "lblTipoCodBarHSBC", "SpeedButton11", "SpeedButton12", "dbeCampoBoletoHSBC"});
    linha();
    ed("DBEdit12", "VALOR", "Valor", 110);
    sai();
    sai();
}

void MontadorModalidade::unibanco()
{
    banco("TabUnibanco", "Unibanco");
    cb(ComboFormaLancamento::Unibanco);
    valor();
    linha();
    favorecido("pnlFavorecidoUnb", "dbeRazaoFavorecidoUnb", "rgTipoPessoaUnb", "dbeCnpjFavorecidoUnb");
    linha();
    contaFavorecido({"pnlDadosFavorecidoUnb", "dbeCodBancoFornUnb", "psqBancoUnb1", nullptr, "DBTextBancoUnb",
                     "dbAgFornUnb", "dbDigAgFornUnb", "dbCcFornUnb", "dbDigCcFornUnb", "Unb"});
    QTabWidget* p = paginas("pgFormaLancUnb");
    folha(p, "TabCreditoCCUnb", "Crédito em Conta Corrente");
    rg("rgCamaraCompensacaoUnb", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraUnb, 3);
    rg("rgTipoServicoUnb", "FINALIDADE_DOC", "Tipo de Serviço", kServicoUnb, 3);
    sai();
    folha(p, "TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({409, false, "dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "psqTipoCodBarUnb",
            "lblTipoCodBarUnb", "SpeedButton17", "SpeedButton18", "dbeCampoBoletoUnb"});
    sai();
    folha(p, "TabTributoUnb", "Tributo ");
    tributo({"Unb", "pnlDataExercicioUnb", "lblExercicioUnb", "lblReferenciaTributoUnb", "dbeReferenciaTributoUnb",
             false, nullptr, nullptr, nullptr, true});
    sai();
    sai();
}

void MontadorModalidade::safra()
{
    banco("tabSafra", "Safra");
    lk("cmbSafraModalidade", "MODALIDADE_PAGAMENTO", "Modalidade", t.DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
       "DESCRICAO_MODALIDADE");
    valor();
    linha();
    painel("PnlSafraFavorecido", "Favorecido");
    ed("edtSafraFavorecido", "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg("rgSafraTipoPessoa", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("edtSafraCnpjFavorecido", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
    QTabWidget* p = paginas("pgcSafraTipoDocumentos");
    folha(p, "tabSafraContaCorrente", "DOC / TED / Crédito em Conta");
    ed("edtSafraBancoFornecedor", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("btnSafraBancoFornecedor");
    tx("DBTextBancoSafra", "BANCO_CREDITO", 200);
    ed("edtSafraAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("edtSafraDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("edtSafraContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("edtSafraDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    painel("pnlSafraCamaraCompensacao", nullptr, 0);
    rg("rgpSafraCamaraCompensacao", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraSafra, 3);
    sai();
    rg("rgSafraTipoDocumento", "TIPO_DOCUMENTO", "Tipo Documento", kDocumentoSafra, 4);
    rg("rgSafraCodigoOcorrencia", "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", kOcorrenciaSafra, 3);
    sai();
    folha(p, "tabSafraTitulo", "Liquidação de cobrança");
    boleto({422, false, "edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT",
            "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", "btnCadastraBancoSafra", "btnSafraCodBarraLimpa",
            "dbeCampoBoletoSafra"});
    linha();
    rg("rgSafraTipoDocumentoTT", "TIPO_DOCUMENTO", "Tipo Documento", kDocumentoSafra, 4);
    rg("rgSafraCodigoOcorrenciaTT", "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", kOcorrenciaSafra, 3);
    sai();
    sai();
}

void MontadorModalidade::sofisa()
{
    banco("tabSofisa", "Sofisa");
    lk("cmbSofisaModalidade", "MODALIDADE_PAGAMENTO", "Modalidade", t.DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
       "DESCRICAO_MODALIDADE");
    valor();
    linha();
    painel("pnlSofisaFavorecido", "Favorecido");
    ed("edtSofisaFavorecido", "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg("rgSofisaTipoPessoa", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("edtSofisaCnpjFavorecido", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
    QTabWidget* p = paginas("pgcSofisaTipoDocumentos");
    folha(p, "tabSofisaContaCorrente", "Crédito em Conta Corrente");
    ed("edtSofisaBancoFornecedor", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("btnSofisaBancoFornecedor");
    tx("DBTextBancoSofisa", "BANCO_CREDITO", 200);
    ed("edtSofisaAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("edtSofisaDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("edtSofisaContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("edtSofisaDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    rg("rgpSofisaCamaraCompensacao", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraDocTed, 2);
    lk("cmbSofisaFinalidadeDoc", "FINALIDADE_DOC", "Finalidade DOC", t.DS_FinalidadeDocPagto, "FINALIDADE_DOC",
       "DESCRICAO_FINALIDADE_DOC", 220);
    linha();
    lk("cmbSofisaFinalidadeTed", "FINALIDADE_TED", "Finalidade TED", t.DS_FinalidadeTedPagto, "FINALIDADE_TED",
       "DESCRICAO_FINALIDADE_TED", 220);
    lk("cmbSofisaCompTipoServico", "COMP_TIPO_SERVICO", "Complemento Tipo Serviço", t.DS_CompTipoServicoPagto,
       "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO", 220);
    sai();
    folha(p, "tabSofisaTT", "Liquidação de Títulos");
    boleto({637, false, "edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT",
            "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa", "SpeedButton36", "btnSofisaCodBarraLimpa",
            "dbeCampoBoletoSofisa"},
           true);
    sai();
    folha(p, "tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras");
    arrecadacao({637, false, "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel",
                 "cxDBCheckBox1"});
    sai();
    folha(p, "tabSofisaTributo", "Tributos");
    ed("edtExercicioSofisa", "EXERCICIO", "Exercício (DDMMAAAA)", 80, "LblExercicioSofisa");
    ed("edtSofisaReceita", "CODIGO_RECEITA_TRIBUTO", "Código Receita", 60);
    linha();
    ed("edtSofisaTributoNumeroReferencia", "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência", 140,
       "lblSofisaTributoNumeroReferencia");
    linha();
    ed("edtSofisaTributoCodPagamento", "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", 60, "lblSofisaTributoCodPagamento");
    pesquisa("btnSofisaTributoCodPagamento");
    tx("ettSofisaTributoCodPagamento", "DESCRICAO_PARAMETRO_PAG_INSS", 300);
    linha();
    ed("edtSofisaIdContribuinte", "ID_CONTRIBUINTE", "CNPJ/CPF Contribuinte", 140);
    ed("edtSofisaOutrasEntidades", "VALOR_OUTRAS_ENTIDADES", "Outras Entidades", 90);
    dt("edtSofisaVencimentoTributo", "DATA_VENCIMENTO_BOLETO", "Vencimento");
    sai();
    folha(p, "tabSofisaPIX", "PIX");
    pix("ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "edt_sofisa_pix_qrcode", kTipoChave4, 4);
    linha();
    rg("ckb_sofisa_tipo_do_pagamento", "FINALIDADE_DOC", "Tipo do Pagamento", kPagamentoSofisa, 4);
    sai();
    sai();
}

void MontadorModalidade::citibank()
{
    banco("TabCitibank", "CitiBank");
    cb(ComboFormaLancamento::Citibank);
    valor();
    linha();
    favorecido("pnlFavorecidoCtb", "dbeRazaoFavorecidoCtb", "rgTipoPessoaCtb", "dbeCnpjFavorecidoCtb");
    linha();
    contaFavorecido({"pnlDadosFavorecidoCtb", "dbeCodBancoFornCtb", "psqBancoCtb1", nullptr, "DBTextBancoCtb",
                     "dbAgFornCtb", "dbDigAgFornCtb", "dbCcFornCtb", "dbDigCcFornCtb", "Ctb"});
    QTabWidget* p = paginas("pgFormaLancCtb");
    folha(p, "TabCreditoCCCtb", "Crédito em Conta Corrente");
    painel("pnlFilialCCCtb", nullptr, 0);
    ed("dbeFilialCitiBank", "CODIGO_FILIAL", "Filial", 40);
    pesquisa("psqFilialCitiBank");
    rot(QString(), "lblFilialCitiBank")->setMinimumWidth(160);
    sai();
    sai();
    folha(p, "TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({745, false, "dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "psqTipoCodBarCtb",
            "lblTipoCodBarCtb", "SpeedButton19", "SpeedButton20", "dbeCampoBoletouCtb"});
    sai();
    sai();
}

void MontadorModalidade::sicoob()
{
    banco("TbSSicoob", "SICOOB");
    lk("DBLkC_ModalidadeSicoob", "MODALIDADE_PAGAMENTO", "Modalidade", t.DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
       "DESCRICAO_MODALIDADE");
    valor();
    linha();
    painel("PnlFavorecidoSicoob", "Favorecido");
    painel("PnlFavorecidoCPF_CNPJSicoob");
    ed("DBEditRazaoSicoob", "RAZAO_SOCIAL_FAVORECIDO", "Nome", 0);
    rg("rgTipoPessoaSicoob", "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoa, 2);
    ed("DBEditCnpjSicoob", "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", 140);
    sai();
    sai();
    QTabWidget* p = paginas("PgCSicoob");
    folha(p, "TbSCreditoCCSicoob", "Crédito em Conta Corrente");
    ed("DBEdit156", "CODIGO_BANCO_FORNECEDOR", "Banco", 50);
    pesquisa("SpeedButton29");
    tx("DBTextBancoSicoob", "BANCO_CREDITO", 200);
    ed("DBEdit157", "CODIGO_AGENCIA_FORNECEDOR", "Agência", 60);
    ed("DBEdit158", "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 30);
    ed("DBEdit159", "CONTA_CORRENTE_FORNECEDOR", "Conta", 100);
    ed("DBEdit160", "DIGITO_CONTA_FORNECEDOR", "Dígito", 30);
    linha();
    rg("cxDBRadioGroup28", "CODIGO_COMPENSACAO", "Câmara de Compensação", kCamaraDocTed, 2);
    lk("DBLkC_FinalidadeDocSicoob", "FINALIDADE_DOC", "Finalidade DOC", t.DS_FinalidadeDocPagto, "FINALIDADE_DOC",
       "DESCRICAO_FINALIDADE_DOC", 220);
    linha();
    lk("DBLkC_FinalidadeTedSicoob", "FINALIDADE_TED", "Finalidade TED", t.DS_FinalidadeTedPagto, "FINALIDADE_TED",
       "DESCRICAO_FINALIDADE_TED", 220);
    lk("DBLkC_CompTipoServicoSicoob", "COMP_TIPO_SERVICO", "Complemento Tipo Serviço", t.DS_CompTipoServicoPagto,
       "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO", 220);
    sai();
    folha(p, "TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança");
    boleto({756, false, "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob",
            "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob", "SpeedButton5", "SpBCodigoBarraSicoob", "DBEdit184"},
           true);
    sai();
    folha(p, "TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras");
    arrecadacao({756, false, "SpeedButton30", "SpeedButton32", "CkBPgtoFGTSSicoob"});
    sai();
    folha(p, "TbSTributoSicoob", "Tributos");
    ed("DBEditExercicioSicoob", "EXERCICIO", "Exercício (DDMMAAAA)", 80, "LblExercicioSicoob");
    ed("DBEditReceitaSicoob", "CODIGO_RECEITA_TRIBUTO", "Código Receita", 60);
    linha();
    ed("DBEdit189", "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência", 140, "Label310");
    linha();
    ed("Edt_CodigoPagamentoSicoob", "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", 60, "Label320");
    pesquisa("SpBCodigoPagamentoSicoob");
    tx("DBText25", "DESCRICAO_PARAMETRO_PAG_INSS", 300);
    linha();
    ed("DBEditIdContribuinteSicoob", "ID_CONTRIBUINTE", "CNPJ/CPF Contribuinte", 140);
    ed("DBEditOutrasEntidadesSicoob", "VALOR_OUTRAS_ENTIDADES", "Outras Entidades", 90);
    dt("DBDateVencimentoTributoSicoob", "DATA_VENCIMENTO_BOLETO", "Vencimento");
    sai();
    sai();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::monta()
{
    MontadorModalidade(*this).monta(static_cast<QVBoxLayout*>(layout()));
}

}  // namespace zelva
