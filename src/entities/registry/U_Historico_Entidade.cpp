#include "entities/registry/U_Historico_Entidade.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Historico_Entidade* F_Historico_Entidade = nullptr;

namespace {

const QString kTodas = QStringLiteral("<<TODAS>>");
const QString kMascaraData = QStringLiteral("99/99/9999");

QLineEdit* campoData(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(kMascaraData);
    e->setMaximumWidth(100);
    return e;
}

QDate leData(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

void defineSql(TQuery& q)
{
    QStringList tabelas;
    for (const QString& t : TabelasHistoricoEntidade())
        tabelas << u'\'' + t + u'\'';
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM ("));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 8419*/ L.DATA_ALTERACAO, L.USUARIO, L.NOME_TABELA, L.CHAVE_TABELA, L.NOME_CAMPO,"));
    q.SQL.Add(QStringLiteral("       L.VALOR_ANTERIOR, L.VALOR_ATUAL,"));
    q.SQL.Add(QStringLiteral("       'Campo: ' || L.NOME_CAMPO || ' Valor Anterior: ' || TO_CHAR(L.VALOR_ANTERIOR)"));
    q.SQL.Add(QStringLiteral("       || ' Valor Atual: ' || TO_CHAR(L.VALOR_ATUAL) VALORES,"));
    q.SQL.Add(QStringLiteral("       E.CODIGO_ENTIDADE, CAST(NULL AS VARCHAR2(1)) OPERACAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA.PARAMETRO_LOG L, ZELVA_FIN.CLIENTE C, ZELVA_VEN.ENTIDADE E"));
    q.SQL.Add(QStringLiteral(" WHERE L.NOME_TABELA IN (") + tabelas.join(QStringLiteral(", ")) + u')');
    q.SQL.Add(QStringLiteral("   AND TRUNC(L.DATA_ALTERACAO) BETWEEN :DATA_ALTERACAO_INICIAL AND :DATA_ALTERACAO_FINAL"));
    q.SQL.Add(QStringLiteral("   AND (L.NOME_TABELA = :NOME_TABELA OR :NOME_TABELA = '<<TODAS>>')"));
    q.SQL.Add(QStringLiteral("   AND L.CHAVE_TABELA = TO_CHAR(C.CODIGO_CLIENTE)"));
    q.SQL.Add(QStringLiteral("   AND E.ID_ENTIDADE (+) = C.ID_ENTIDADE"));
    q.SQL.Add(QStringLiteral(" ORDER BY L.DATA_ALTERACAO DESC)"));
    q.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    q.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    // The list only reads.
    q.CachedUpdates = false;
    q.UpdateObject = nullptr;
}

}  // namespace

const QStringList& TabelasHistoricoEntidade()
{
    static const QStringList tabelas = {
        QStringLiteral("ZELVA_PEC.PECUARISTA"),          QStringLiteral("ZELVA_PEC.ASSESSOR_PECUARIO"),
        QStringLiteral("ZELVA_FIN.REPRESENTANTE"),       QStringLiteral("ZELVA_COOP.COOPERADO"),
        QStringLiteral("ZELVA_VEN.TRANSPORTADORA"),      QStringLiteral("ZELVA_VEN.ENTIDADE"),
        QStringLiteral("ZELVA_RH.FUNCIONARIO"),          QStringLiteral("ZELVA_FIN.CLIENTE"),
        QStringLiteral("ZELVA_MAT.FORNECEDOR"),          QStringLiteral("ZELVA_VEN.TRANSPORTADORA_SEGURO"),
        QStringLiteral("ZELVA_FIN.INSTRUCAO_CLIENTE"),   QStringLiteral("ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE"),
        QStringLiteral("ZELVA_VEN.LINHA_CLIENTE"),       QStringLiteral("ZELVA_FIN.CLIENTE_ETIQUETA"),
        QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE"), QStringLiteral("ZELVA_FIN.CLIENTE_TABELA_PRECO"),
        QStringLiteral("ZELVA_VEN.CNAE_CLIENTE")};
    return tabelas;
}

TF_Historico_Entidade::TF_Historico_Entidade(QWidget* parent)
    : TF_EntryGrid5(parent), edtDataInicial(campoData(this, "edtDataInicial")),
      edtDataFinal(campoData(this, "edtDataFinal")), cbTabela(new QComboBox(this)),
      b_executa(new QToolButton(this)), cxGrid1DBTableView1(new TcxGridDBTableView(this))
{
    setObjectName(QStringLiteral("F_Historico_Entidade"));
    setWindowTitle(QStringLiteral("Histórico de alterações Efetuadas..."));
    defineSql(MainTable);

    // Only "Sair": the list neither adds, changes, deletes, locates,
    // filters nor prints.
    for (QToolButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print})
        mostraBotao(b, false);
    for (QAction* a : ToolBar1->actions())
        if (qobject_cast<QFrame*>(ToolBar1->widgetForAction(a)))
            a->setVisible(false);
    for (QAction* a : PopupMenu1->actions())
        a->setVisible(false);

    cbTabela->setObjectName(QStringLiteral("cbTabela"));
    cbTabela->addItem(kTodas);
    cbTabela->addItems(TabelasHistoricoEntidade());
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setText(QStringLiteral("Pesquisar"));
    b_executa->setToolTip(QStringLiteral("Pesquisar"));

    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("DATA_ALTERACAO"), QStringLiteral("Data"), 140);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("NOME_TABELA"), QStringLiteral("Tabela"), 200);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Código Entidade"), 100);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("VALORES"), QStringLiteral("Valores"), 360);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("OPERACAO"), QStringLiteral("Operação"), 80, false);
    cxGridTV = cxGrid1DBTableView1;

    auto* filtros = new QHBoxLayout;
    filtros->setContentsMargins(8, 6, 8, 6);
    filtros->addWidget(new QLabel(QStringLiteral("Data Inicial"), this));
    filtros->addWidget(edtDataInicial);
    filtros->addWidget(new QLabel(QStringLiteral("Data Final"), this));
    filtros->addWidget(edtDataFinal);
    filtros->addWidget(new QLabel(QStringLiteral("Tabela"), this));
    filtros->addWidget(cbTabela, 1);
    filtros->addWidget(b_executa);
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtros);
    principal->addWidget(cxGrid1DBTableView1, 1);
    setDesignSize(QSize(900, 480));

    ConnectHandler(b_executa, &QToolButton::clicked, this, [this] { b_executaClick(); });
    ConnectHandler(edtDataFinal, &QLineEdit::editingFinished, this, [this] { b_executaClick(); });

    // The dates start at the server's day; the list stays empty until the
    // first search.
    const QDate hoje = toQDateTime(PegaDataServidor()).date();
    SetDatas(hoje, hoje);
    cbTabela->setCurrentIndex(0);
}

QDate TF_Historico_Entidade::DataInicial() const { return leData(edtDataInicial); }
QDate TF_Historico_Entidade::DataFinal() const { return leData(edtDataFinal); }

void TF_Historico_Entidade::SetDatas(const QDate& inicial, const QDate& final)
{
    edtDataInicial->setText(inicial.isValid() ? inicial.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    edtDataFinal->setText(final.isValid() ? final.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TF_Historico_Entidade::FormShow() { edtDataInicial->setFocus(); }

void TF_Historico_Entidade::b_executaClick()
{
    const QDate inicial = DataInicial();
    const QDate final = DataFinal();
    if (!inicial.isValid() || !final.isValid()) {
        MessageDlg(QStringLiteral("Informe uma data inicial e final."), mtInformation, {mbOK});
        Abort();
    }
    if (final < inicial) {
        MessageDlg(QStringLiteral("A data inicial não pode ser maior que a data final."), mtInformation, {mbOK});
        Abort();
    }
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("DATA_ALTERACAO_INICIAL")).SetAsDateTime(fromQDate(inicial));
    MainTable.ParamByName(QStringLiteral("DATA_ALTERACAO_FINAL")).SetAsDateTime(fromQDate(final));
    MainTable.ParamByName(QStringLiteral("NOME_TABELA")).SetAsString(cbTabela->currentText());
    MainTable.Open();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Historico_Entidade,
             {.caption = "Histórico de alterações Efetuadas...", .openedBy = "o botão \"&Histórico\" do detalhe da entidade"},
             [] {
                 auto historico = std::make_unique<zelva::TF_Historico_Entidade>();
                 historico->SetDatas(QDate(2026, 1, 1), QDate(2026, 12, 31));
                 historico->b_executaClick();
                 return historico;
             })
