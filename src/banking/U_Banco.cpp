/*
 * Lists the banks and hands the current row to the bank editor for adding, changing and deleting.
 * One list of column names yields the SELECT, INSERT and UPDATE texts, so the three stay in step.
 * Posted rows are held in the query's cache, and the update object supplies the statements that
 * write them. The query's events fill a new row with its starting values and put the first
 * remittance number in order before each post. The editor is made once, with the list, and reused
 * for each bank.
 */
#include "banking/U_Banco.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "banking/BancoRegras.h"
#include "banking/U_Banco_Detalhe.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Null until whoever creates the list assigns it. The screen registered at the end of this file
// returns its own list and leaves this pointer alone.
TF_Banco* F_Banco = nullptr;

namespace {

// Read with the bank and never written by this screen: the boleto screens
// keep them.
const char* const kColunasSomenteLidas[] = {
    "SEQUENCIAL_CONTA_CORRENTE", "PROCEDURE_IMPRIME_BOLETO", "CODIGO_EMPRESA_BANCO", "DIGITO_EMPRESA_BANCO",
    "POS_ID_TITULO_CODIGO_BARRA", "TAM_ID_TITULO_CODIGO_BARRA", "OBSERVACAO_BOLETO", "NUMERO_BOLETO",
    "REMESSA_COBRANCA_ELETRONICA", "RETORNO_COBRANCA_ELETRONICA", "PREFIXO_REMESSA", "EXTENSAO_REMESSA",
    "PREFIXO_RETORNO", "EXTENSAO_RETORNO", "LOCAL_PAGAMENTO", "PREFIXO_BOLETO", "VERSAO_LEIAUTE_ARQUIVO",
    "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO"};

// One constant serves the column list, the comparison that adds the NVL and the check before post.
// A second spelling of the name would quietly lose the NVL for this column.
const QString kNumeroInicial = QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR");

// Builds the statements from the written columns, with the read-only ones added to the SELECT
// alone. A name must not stand in both lists: the inner SELECT would then return it twice, and the
// outer SELECT * would be refused as ambiguous.
void defineSql(TQuery& banco, TUpdateSQL& atualizacao)
{
    const QStringList& gravadas = ColunasGravadasBanco();
    QStringList lista;
    for (const QString& coluna : gravadas)
        lista << QStringLiteral("B.") + coluna;
    for (const char* coluna : kColunasSomenteLidas)
        lista << QStringLiteral("B.") + QString::fromLatin1(coluna);
    // The real SELECT is wrapped in an outer one, so a condition or order placed at the two
    // markers can use the result names, NOME_CONTA_CORRENTE included. Left as they are, the
    // markers are plain comments to the database. The (+) keeps a bank without a current account
    // in the list, with its account number and name null.
    banco.SQL.Clear();
    banco.SQL.Add(QStringLiteral("SELECT * FROM ("));
    banco.SQL.Add(QStringLiteral("SELECT /*PRG# 3466*/ ") + lista.join(QStringLiteral(", ")) + u',');
    banco.SQL.Add(QStringLiteral("       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE"));
    banco.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.BANCO B, ZELVA_FIN.CONTA_CORRENTE C"));
    banco.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"));
    banco.SQL.Add(QStringLiteral(" ORDER BY B.CODIGO_BANCO)"));
    banco.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    banco.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));

    QStringList valores;
    QStringList atribuicoes;
    for (const QString& coluna : gravadas) {
        // NOME gives the value ":NOME" and the assignment "NOME = :NOME". The starting number
        // gives "NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)" instead, so a null is stored as 1. Values
        // are added in column order, which is what lines the INSERT up.
        const QString valor = coluna == kNumeroInicial ? QStringLiteral("NVL(:%1, 1)").arg(coluna) : u':' + coluna;
        valores << valor;
        atribuicoes << coluna + QStringLiteral(" = ") + valor;
    }
    atualizacao.InsertSQL.Clear();
    atualizacao.InsertSQL.Add(QStringLiteral("INSERT /*PRG# 3466*/ INTO ZELVA_FIN.BANCO (") + gravadas.join(QStringLiteral(", "))
                              + u')');
    atualizacao.InsertSQL.Add(QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')');
    atualizacao.ModifySQL.Clear();
    atualizacao.ModifySQL.Add(QStringLiteral("UPDATE /*PRG# 3466*/ ZELVA_FIN.BANCO SET ")
                              + atribuicoes.join(QStringLiteral(", ")));
    // CODIGO_BANCO is itself among the columns being set, so the row is found by its old code.
    // With the new one, a bank whose code was changed would match nothing.
    atualizacao.ModifySQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    atualizacao.DeleteSQL.Clear();
    atualizacao.DeleteSQL.Add(QStringLiteral("DELETE /*PRG# 3466*/ FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    banco.CachedUpdates = true;
    banco.UpdateObject = &atualizacao;
}

}  // namespace

// Adding a name here adds the column to the SELECT, the INSERT and the UPDATE at once. The list is
// built on the first call and copies kNumeroInicial then, so that call must not come from another
// file's static initialisation.
const QStringList& ColunasGravadasBanco()
{
    static const QStringList colunas = {
        QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME"), QStringLiteral("HOME_PAGE"),
        QStringLiteral("BANCO_CORRESPONDENTE"), QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"),
        QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO"), QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CODIGO_ISPB"),
        QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR"), kNumeroInicial,
        QStringLiteral("TIPO_NUMERACAO_BOLETO"), QStringLiteral("NUMERO_DOCUMENTO_BOLETO"),
        QStringLiteral("QUANTIDADE_LINHAS"), QStringLiteral("LARGURA"), QStringLiteral("IMPRESSAO_OITAVOS"),
        QStringLiteral("QUANTIDADE_CHEQUES"), QStringLiteral("DIGITO_IMPRESSORA_CHEQUE"), QStringLiteral("LINHA_VALOR"),
        QStringLiteral("COLUNA_VALOR"), QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"),
        QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"), QStringLiteral("LINHA_NOMINAL"),
        QStringLiteral("COLUNA_NOMINAL"), QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"),
        QStringLiteral("LINHA_VENCIMENTO"), QStringLiteral("COLUNA_VENCIMENTO"), QStringLiteral("DESCRICAO_VENCIMENTO"),
        QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"), QStringLiteral("ANO_QUANTIDADE_CASAS"),
        QStringLiteral("COLUNA_VALOR_CHEQUE2"), QStringLiteral("COLUNA_EXTENSO1_CHEQUE2"),
        QStringLiteral("COLUNA_EXTENSO2_CHEQUE2"), QStringLiteral("COLUNA_NOMINAL_CHEQUE2"),
        QStringLiteral("COLUNA_DATA_CHEQUE2"), QStringLiteral("COLUNA_ANO_CHEQUE2"), QStringLiteral("COLUNA_VALOR_CHEQUE3"),
        QStringLiteral("COLUNA_EXTENSO1_CHEQUE3"), QStringLiteral("COLUNA_EXTENSO2_CHEQUE3"),
        QStringLiteral("COLUNA_NOMINAL_CHEQUE3"), QStringLiteral("COLUNA_DATA_CHEQUE3"), QStringLiteral("COLUNA_ANO_CHEQUE3"),
        QStringLiteral("TAXA"), QStringLiteral("ENDERECO"), QStringLiteral("CIDADE"), QStringLiteral("CEP"),
        QStringLiteral("SEQUENCIAL_CONTA_GARANTIDA"), QStringLiteral("INCIDE_FLUXO"),
        QStringLiteral("SEQUENCIAL_CONTA_COBRANCA")};
    return colunas;
}

TF_Banco::TF_Banco(QWidget* parent)
    : TF_EntryGrid2(parent), Q_Banco(QStringLiteral("Data_Base")), DS_Banco(&Q_Banco), DBGrid1(new TDBGrid(this)),
      F_Banco_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(QStringLiteral("Banco"));
    Q_Banco.Owner = this;
    defineSql(Q_Banco, UpdateSQL1);
    // The detail shows the code on its "Banco" row; a refusal of the key
    // reads "Já existe um banco com Código 237."
    Q_Banco.RecordName = QStringLiteral("um banco");
    Q_Banco.SetDisplayLabel(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"));
    Q_Banco.AfterInsert = [this](TQuery& q) { Q_BancoAfterInsert(q); };
    Q_Banco.BeforePost = [this](TQuery& q) { Q_BancoBeforePost(q); };
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_Banco);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 300);
    DBGrid1->AddColumn(QStringLiteral("HOME_PAGE"), QStringLiteral("Home Page"), 220);
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& column) { OnCliqueTitulo(column); };
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
    layout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    B_Print->setEnabled(true);
    setDesignSize(QSize(640, 420));
    // Comes last because it creates the editor, whose fields are bound to DS_Banco of this list.
    FormCreate();
}

TF_Banco::~TF_Banco() { FormDestroy(); }

void TF_Banco::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_Banco;
    F_Banco_Detalhe = new TF_Banco_Detalhe(*this, this);
}

// The editor is also a Qt child of this window, but Qt would delete it only after Q_Banco and
// DS_Banco, which it refers to, were gone. Deleting it here, from the destructor's body, comes
// before the members are destroyed.
void TF_Banco::FormDestroy()
{
    TF_EntryGrid2::FormDestroy();
    delete F_Banco_Detalhe;
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick() { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

void TF_Banco::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

// Going through the button keeps its state in force: click() does nothing while the button is
// disabled.
void TF_Banco::DBGrid1DblClick() { B_Altera->click(); }

void TF_Banco::Q_BancoAfterInsert(TQuery& DataSet)
{
    for (const auto& [campo, valor] : ValoresIniciaisBanco())
        DataSet.FieldByName(campo).SetValue(valor);
}

// Text that is empty or no number converts to 0, so "", "abc", "0" and "-3" all go through
// NumeroInicialRemessa, while "7" is posted as typed.
void TF_Banco::Q_BancoBeforePost(TQuery& DataSet)
{
    TField& numero = DataSet.FieldByName(kNumeroInicial);
    if (numero.AsString().trimmed().toInt() < 1)
        numero.SetAsInteger(NumeroInicialRemessa(numero.Value()));
}

}  // namespace zelva

ZELVA_SCREEN(TF_Banco, {.caption = "Banco", .openedBy = "os botões \"Cadastrar Bancos\" do editor de modalidades de pagamento",
                        .menu = {"Cadastros", "&Bancos...", 40}},
             [] {
                 auto lista = std::make_unique<zelva::TF_Banco>();
                 // The list's constructor prepares the statement without opening it, so the query
                 // is opened here before the screen is handed over.
                 lista->Q_Banco.Open();
                 return lista;
             })
