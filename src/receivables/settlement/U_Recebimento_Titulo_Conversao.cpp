#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/BaixaValores.h"
#include "receivables/settlement/ConversaoTitulos.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

namespace zelva {

namespace {

// The columns the new titles are written with, the key first.
const char* const kColunasTitulo[] = {
    "SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
    "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO",
    "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM", "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO",
    "JUROS_CHEQUE", "JUROS_DINHEIRO", "OBSERVACAO", "SITUACAO", "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA",
};

void montaAtualizacao(TUpdateSQL& upd)
{
    QStringList colunas, valores, alteracoes;
    for (const char* c : kColunasTitulo) {
        const QString nome = QString::fromLatin1(c);
        colunas << nome;
        valores << QStringLiteral(":") + nome;
        if (nome != u"SEQUENCIAL_TITULO_RECEBER")
            alteracoes << nome + QStringLiteral(" = :") + nome;
    }
    upd.InsertSQL.SetText(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER (") + colunas.join(QStringLiteral(", "))
                          + QStringLiteral(")\nVALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")"));
    upd.ModifySQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ") + alteracoes.join(QStringLiteral(", "))
                          + QStringLiteral("\n WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    upd.DeleteSQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER\n"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
}

// A code of the work row copied onto the new title: empty is 0.
QVariant codigoOuZero(const TField& f) { return f.IsNull() ? QVariant(0) : f.Value(); }

}  // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo& tela, QWidget* parent)
    : TFilter(parent),
      Tela(tela),
      DS_Recebimento_Titulo(&tela.Q_Recebimento_Titulo),
      DS_Titulo_Destino(&Q_Titulo_Destino),
      lbCliente(new QLabel(this)),
      DBGrid1(new TDBGrid(this)),
      b_exclui_origem(BotaoBaixa(this, "b_exclui_origem", "E&xclui")),
      lbTotalOrigem(new QLabel(this)),
      DBGrid2(new TDBGrid(this)),
      b_adiciona(BotaoBaixa(this, "b_adiciona", "&Adiciona")),
      b_modifica(BotaoBaixa(this, "b_modifica", "&Modifica")),
      b_exclui(BotaoBaixa(this, "b_exclui", "&Exclui")),
      B_Imprime(BotaoBaixa(this, "B_Imprime", "Im&prime")),
      lbTotalTitulo(new QLabel(QStringLiteral("0.00"), this)),
      PopupMenuOrigem(new QMenu(this)),
      PopupMenuDestino(new QMenu(this)),
      F_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    setDesignSize(QSize(720, 560));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    lbTotalOrigem->setObjectName(QStringLiteral("lbTotalOrigem"));
    lbTotalTitulo->setObjectName(QStringLiteral("lbTotalTitulo"));
    PopupMenuOrigem->setObjectName(QStringLiteral("PopupMenuOrigem"));
    PopupMenuDestino->setObjectName(QStringLiteral("PopupMenuDestino"));

    Q_Total.Owner = this;
    Q_Total.SQL.SetText(QStringLiteral("SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR FROM ZELVA_FIN.WORK_RECEBIMENTO\n"
                                       " WHERE ID_FORMULARIO = :ID_FORMULARIO\n"
                                       "   AND SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND SEQUENCIAL_CHEQUE_PRE > 0"
                                       " AND SEQUENCIAL_TITULO_RECEBER > 0"));
    Q_Total.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Titulo_Destino.Owner = this;
    Q_Titulo_Destino.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 8003*/ T.*, E.CODIGO_ESPECIE,\n"
        "       SUBSTR(R.RAZAO_SOCIAL, 1, 40) RAZAO_SOCIAL_REPRESENTANTE, G.DESCRICAO DESCRICAO_EMPENHO,\n"
        "       O.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
        "       I.DESCRICAO DESCRICAO_INDICE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.ESPECIE_TITULO E, ZELVA_FIN.REPRESENTANTE R,\n"
        "       ZELVA_GER.EMPENHO G, ZELVA_FIS.EMPRESA O, ZELVA_FIN.INDICE I, ZELVA_FIN.CLIENTE C,\n"
        "       ZELVA_FIN.ESPECIE_COBRANCA EC\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE\n"
        "   AND G.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO\n"
        "   AND O.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL\n"
        "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
        "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        "   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"));
    for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
        Q_Titulo_Destino.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_Titulo_Destino.SetDisplayFormat(QStringLiteral("MORA_DIARIA"), QStringLiteral(",0.0000"));
    montaAtualizacao(Upd_Titulo_Destino);
    Q_Titulo_Destino.CachedUpdates = true;
    Q_Titulo_Destino.UpdateObject = &Upd_Titulo_Destino;
    Q_Titulo_Destino.BeforeInsert = [this](TQuery&) { Q_Titulo_DestinoBeforeInsert(); };
    Q_Titulo_Destino.AfterInsert = [this](TQuery&) { Q_Titulo_DestinoAfterInsert(); };
    Q_Titulo_Destino.BeforePost = [this](TQuery&) { Q_Titulo_DestinoBeforePost(); };

    auto* cliente = new QHBoxLayout;
    cliente->setContentsMargins(10, 8, 10, 4);
    cliente->setSpacing(8);
    cliente->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    cliente->addWidget(lbCliente, 1);
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addLayout(cliente);
    const auto grupo = [this, corpo](const char* titulo, TDBGrid* g, const char* nome, TQuery* q,
                                     std::initializer_list<QToolButton*> botoes, QLabel* rodape) {
        corpo->addWidget(new QLabel(QString::fromUtf8(titulo), this));
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSet(q);
        g->SetReadOnly(true);
        corpo->addWidget(g, 1);
        auto* linha = new QHBoxLayout;
        linha->setContentsMargins(8, 2, 8, 6);
        for (QToolButton* b : botoes)
            linha->addWidget(b);
        linha->addStretch();
        linha->addWidget(rodape);
        corpo->addLayout(linha);
    };
    grupo("Origem", DBGrid1, "DBGrid1", &tela.Q_Recebimento_Titulo, {b_exclui_origem}, lbTotalOrigem);
    grupo("Destino", DBGrid2, "DBGrid2", &Q_Titulo_Destino, {b_adiciona, b_modifica, b_exclui, B_Imprime},
          lbTotalTitulo);
    for (TDBGrid* g : {DBGrid1, DBGrid2}) {
        g->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 55);
        g->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70);
        g->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60);
    }
    DBGrid1->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Titulo"), 130);
    DBGrid1->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 85);
    DBGrid1->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor"), 100);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título"), 130);
    DBGrid2->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 85);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid2->OnDblClick = [this] { b_modificaClick(); };

    // Each item acts only while its button does.
    const auto item = [this](QMenu* menu, QWidget* grade, const char* nome, const QString& texto,
                             const QList<QKeySequence>& atalhos, QToolButton* b, void (TF_Recebimento_Titulo_Conversao::*acao)()) {
        // The item's key holds in its own grid alone, so Ctrl+Del removes
        // from the list that has the focus.
        QAction* a = criaItemMenu(menu, nullptr, nome, texto, atalhos);
        grade->addAction(a);
        ConnectHandler(a, &QAction::triggered, this, [this, b, acao] {
            if (b->isEnabled())
                (this->*acao)();
        });
    };
    const QList<QKeySequence> ctrlDel{QKeySequence(Qt::CTRL | Qt::Key_Delete)};
    item(PopupMenuOrigem, DBGrid1, "Exclui1", QStringLiteral("E&xclui"), ctrlDel, b_exclui_origem,
         &TF_Recebimento_Titulo_Conversao::b_exclui_origemClick);
    item(PopupMenuDestino, DBGrid2, "Adiciona1", QStringLiteral("&Adiciona"), {QKeySequence(Qt::Key_Insert)}, b_adiciona,
         &TF_Recebimento_Titulo_Conversao::b_adicionaClick);
    item(PopupMenuDestino, DBGrid2, "Modifica1", QStringLiteral("&Modifica"), atalhosEnter(), b_modifica,
         &TF_Recebimento_Titulo_Conversao::b_modificaClick);
    item(PopupMenuDestino, DBGrid2, "Exclui2", QStringLiteral("&Exclui"), ctrlDel, b_exclui,
         &TF_Recebimento_Titulo_Conversao::b_excluiClick);
    definePopupMenu(DBGrid1, PopupMenuOrigem);
    definePopupMenu(DBGrid2, PopupMenuDestino);

    ConnectHandler(b_exclui_origem, &QToolButton::clicked, this, [this] { b_exclui_origemClick(); });
    ConnectHandler(b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    ConnectHandler(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    ConnectHandler(b_exclui, &QToolButton::clicked, this, [this] { b_excluiClick(); });
    ConnectHandler(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

    F_Detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(DS_Titulo_Destino, this);
    Q_Titulo_Destino.Close();
    Q_Titulo_Destino.Open();
    FormShow();
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() = default;

void TF_Recebimento_Titulo_Conversao::FormShow()
{
    TQuery& w = Tela.Q_Recebimento_Titulo;
    if (w.Active() && !w.IsEmpty()) {
        const QVariant cliente = w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
        lbCliente->setText(cliente.toString() + QStringLiteral(" - ")
                           + PegaValorConsulta(QStringLiteral("SELECT /*PRG# 8003*/ RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE"
                                                              " WHERE CODIGO_CLIENTE = :cliente"),
                                               {{QStringLiteral("cliente"), cliente}})
                                 .toString());
    }
    totalOrigem();
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::totalOrigem()
{
    ReabreQuery(Q_Total, {{QStringLiteral("ID_FORMULARIO"), Tela.Work().Id()}});
    lbTotalOrigem->setText(TotalBaixa(TotalOrigens()));
}

Currency TF_Recebimento_Titulo_Conversao::TotalOrigens()
{
    return Q_Total.Active() ? Q_Total.FieldByName(QStringLiteral("VALOR")).AsCurrency() : Currency();
}

std::vector<Currency> TF_Recebimento_Titulo_Conversao::ValoresDestino() const
{
    // Read without moving the cursor: the proposal is worked out while a
    // new row is about to be inserted at it.
    auto& q = const_cast<TQuery&>(Q_Titulo_Destino);
    std::vector<Currency> valores;
    if (!q.Active())
        return valores;
    int coluna = -1;
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).FieldName().compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0)
            coluna = i;
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        valores.push_back(Currency::fromValue(q.RowValue(linha, coluna)));
    return valores;
}

void TF_Recebimento_Titulo_Conversao::Total_Titulo()
{
    Currency soma;
    for (const Currency v : ValoresDestino())
        soma += v;
    lbTotalTitulo->setText(TotalBaixa(soma));
}

std::vector<double> TF_Recebimento_Titulo_Conversao::chaves(TQuery& q, const char* campo)
{
    std::vector<double> lista;
    if (!q.Active())
        return lista;
    for (q.First(); !q.Eof(); q.Next())
        lista.push_back(q.FieldByName(QString::fromLatin1(campo)).AsFloat());
    q.First();
    return lista;
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    if (Tela.ExcluiLinhaDeTrabalho())
        totalOrigem();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick()
{
    F_Detalhe->NovoRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick()
{
    if (Q_Titulo_Destino.IsEmpty())
        return;
    F_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick()
{
    if (Q_Titulo_Destino.IsEmpty())
        return;
    F_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert()
{
    valor_novo_titulo = ValorNovoTitulo(TotalOrigens(), ValoresDestino());
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert()
{
    TQuery& d = Q_Titulo_Destino;
    const TQuery& w = Tela.Q_Recebimento_Titulo;
    const auto campo = [&d](const char* nome) -> TField& { return d.FieldByName(QString::fromLatin1(nome)); };
    const auto trabalho = [&w](const char* nome) -> TField& {
        return const_cast<TQuery&>(w).FieldByName(QString::fromLatin1(nome));
    };
    const double chave = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_RECEBER"));
    campo("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);
    campo("NUMERO_TITULO").SetAsString(QString::number(qint64(chave)));
    const int empresa = trabalho("CODIGO_EMPRESA").AsInteger();
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        campo(c).SetAsInteger(empresa);
    // The schema's own origin of the titles a conversion makes, so they are
    // not taken for titles typed in.
    campo("ORIGEM").SetAsString(QStringLiteral("O"));
    for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE"})
        campo(c).SetValue(codigoOuZero(trabalho(c)));
    campo("ID_ESPECIE_COBRANCA").SetValue(trabalho("ID_ESPECIE_COBRANCA").Value());
    campo("DATA_EMISSAO").SetAsDateTime(trabalho("DATA").AsDateTime());
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
        campo(c).SetAsCurrency(Currency());
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
    const QVariant promissoria = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG# 8003*/ DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'NPR'"));
    if (promissoria.isValid()) {
        campo("CODIGO_ESPECIE").SetAsString(QStringLiteral("NPR"));
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(promissoria);
    }
    campo("VALOR").SetAsCurrency(valor_novo_titulo > Currency() ? valor_novo_titulo : Currency());
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost()
{
    TQuery& d = Q_Titulo_Destino;
    d.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG# 8003*/ SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.ESPECIE_TITULO"
                                                   " WHERE CODIGO_ESPECIE = :especie"),
                                    {{QStringLiteral("especie"), d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()}}));
    const TField& empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    const QVariant codigo = empenho.IsNull() ? QVariant(0) : empenho.Value();
    const int plano = F_Detalhe->plano_contas_unificado;
    const QVariant receita = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG# 8003*/ COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
                       " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')\n"
                       "   AND E.CODIGO_EMPENHO = :empenho"),
        {{QStringLiteral("empenho"), codigo}});
    if (receita.toInt() == 0) {
        MessageDlg(plano != 0 ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                                               "Operacionais' !")
                              : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou "
                                               "'Não Operacionais' !"),
                   mtError, {mbOK});
        Abort();
    }
    if (plano != 1 || empenho.IsNull())
        return;
    const QVariant conta = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG# 8003*/ COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL C\n"
                       " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                       "   AND C.CONTA = E.CODIGO_EMPENHO\n"
                       "   AND ((C.CODIGO_EMPRESA = :empresa)\n"
                       "     OR (C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
                       "                               WHERE F.CODIGO_EMPRESA_FILIAL = :empresa)))\n"
                       "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
        {{QStringLiteral("empenho"), codigo},
         {QStringLiteral("empresa"), d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    if (conta.toInt() == 0) {
        MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                  "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                   mtError, {mbOK});
        Abort();
    }
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (!Q_Titulo_Destino.Active() || Q_Titulo_Destino.IsEmpty())
        return;
    TF_RRelatorioNotaPromissoria nota;
    nota.AbreTitulos({Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat()});
    nota.Preview();
}

void TF_Recebimento_Titulo_Conversao::B_OKClick()
{
    TQuery& w = Tela.Q_Recebimento_Titulo;
    const bool semOrigens = !w.Active() || w.IsEmpty();
    if (Q_Titulo_Destino.IsEmpty() && semOrigens) {
        MessageDlg(QStringLiteral("Dados inválidos ! Processo Cancelado."), mtError, {mbOK});
        Abort();
    }
    totalOrigem();
    Currency destinos;
    for (const Currency v : ValoresDestino())
        destinos += v;
    if (!TotaisConferem(TotalOrigens(), destinos)) {
        MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                                  "Processamento Cancelado."),
                   mtWarning, {mbOK});
        Abort();
    }
    ConversaoTitulos conversao;
    conversao.data = w.FieldByName(QStringLiteral("DATA")).AsDateTime();
    conversao.cliente = w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    conversao.origens = chaves(w, "SEQUENCIAL_TITULO_RECEBER");
    conversao.destinos = chaves(Q_Titulo_Destino, "SEQUENCIAL_TITULO_RECEBER");
    GravaConversao(Tela.Work(), conversao);
    m_encerrado = true;
    Tela.b_executaClick();
    SetModalResult(mrOk);
    close();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick()
{
    cancela();
    close();
}

void TF_Recebimento_Titulo_Conversao::cancela()
{
    TDatabase& db = Q_Titulo_Destino.Database();
    if (db.InTransaction())
        db.Rollback();
    Cancelar_Operacao();
    m_encerrado = true;
}

// The close button is Cancel: leaving any other way would keep the new
// titles without a conversion to account for them. A clean-up that fails
// keeps the dialog open.
void TF_Recebimento_Titulo_Conversao::FormClose(TCloseAction& Action)
{
    if (!m_encerrado)
        cancela();
    TFilter::FormClose(Action);
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao()
{
    Tela.Q_Recebimento_Titulo.Close();
    TQuery& d = Q_Titulo_Destino;
    if (!d.Active())
        return;
    // Every new title goes in one transaction (ApplyUpdates'), all or none.
    try {
        while (!d.IsEmpty()) {
            d.First();
            d.Delete();
        }
        d.ApplyUpdates();
    } catch (...) {
        d.CancelUpdates();
        throw;
    }
    d.CommitUpdates();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Recebimento_Titulo_Conversao, {.caption = "Detalhes Recebimento", .openedBy = "TF_Recebimento_Titulo, tipo de baixa V"},
             [] {
                 return zelva::DialogoDemonstracaoBaixa(7, [](zelva::TF_Recebimento_Titulo& tela) {
                     return new zelva::TF_Recebimento_Titulo_Conversao(tela);
                 });
             })
