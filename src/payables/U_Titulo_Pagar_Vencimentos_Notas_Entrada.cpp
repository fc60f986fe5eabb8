/*
 * Lists the payable titles tied to one purchase note in a read-only grid. The constructor builds a
 * union query and hangs two handlers on it; FormShow reopens it, the handler before opening binds
 * pb_Sequencial_Nota_Entrada, and the one after opening formats the amounts. The key must
 * therefore be set before FormShow runs, and a later change shows only when the query is opened
 * again.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QVBoxLayout>

#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// One branch of the union: the title T with its species E, its origin in
// words and its open and settled amounts.
QString ColunasDoTitulo()
{
    // Both branches share this list because a UNION needs matching columns in the same order.
    // DECODE has no default, so an origin letter outside the list comes out null. The open and
    // settled amounts are computed by the database package for each title.
    return QStringLiteral(
        "SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contratos', 'A', 'Adiantamentos',\n"
        "              'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão',\n"
        "              'L', 'Folha de Pagamento') ORIGEM,\n"
        "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
        "       T.DATA_VENCIMENTO, T.VALOR,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,\n"
        "       ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n");
}

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_VencimentosNotaEntrada(QStringLiteral("Data_Base")),
      DS_VencimentosNotaEntrada(&Q_VencimentosNotaEntrada),
      DBGrid1(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(QStringLiteral("Vencimentos da Nota de Entrada"));
    setDesignSize(QSize(860, 300));

    Q_VencimentosNotaEntrada.Owner = this;
    // The first branch takes titles carrying the note's key that no due date links, the second
    // those linked by the note's due dates. A title with key 503 linked by a due date of note 504
    // is thus listed under 504 only. UNION also merges equal rows, so two due dates linking one
    // title show it once. The (+) keeps titles without a species, with null code and description.
    Q_VencimentosNotaEntrada.SQL.SetText(
        QStringLiteral("/* PRG #7927 */\n") + ColunasDoTitulo()
        + QStringLiteral("  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_FIN.ESPECIE_TITULO E\n"
                         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
                         "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                         "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA VN\n"
                         "                    WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                         "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
                         "UNION\n")
        + ColunasDoTitulo()
        + QStringLiteral("  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.VENCIMENTOS_NOTA VN, ZELVA_FIN.ESPECIE_TITULO E\n"
                         " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                         "   AND VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                         "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
                         " ORDER BY DATA_EMISSAO, DATA_VENCIMENTO"));
    // Set before the first Open, since the parameter gets its value only in the BeforeOpen
    // handler.
    Q_VencimentosNotaEntrada.BeforeOpen = [this](TQuery& q) { Q_VencimentosNotaEntradaBeforeOpen(q); };
    Q_VencimentosNotaEntrada.AfterOpen = [this](TQuery& q) { Q_VencimentosNotaEntradaAfterOpen(q); };

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    const struct {
        const char* field;
        const char* caption;
        int width;
    } colunas[] = {{"ORIGEM", "Origem", 120},        {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60},
                   {"CODIGO_ESPECIE", "Espécie", 60}, {"NUMERO_TITULO", "Número Título", 100},
                   {"DATA_EMISSAO", "Emissão", 80},   {"DATA_VENCIMENTO", "Vencimento", 80},
                   {"VALOR", "Valor", 90},            {"VALOR_ABERTO", "Aberto", 90},
                   {"VALOR_LIQUIDADO", "Liquidado", 90}};
    // The captions hold accented letters and are read as UTF-8; the field names are plain ASCII,
    // so Latin-1 is enough.
    for (const auto& coluna : colunas)
        DBGrid1->AddColumn(QString::fromLatin1(coluna.field), QString::fromUtf8(coluna.caption), coluna.width);
    DBGrid1->SetReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->SetDataSource(&DS_VencimentosNotaEntrada);
    static_cast<QVBoxLayout*>(layout())->addWidget(DBGrid1, 1);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closed first so that each showing runs the query again with the current key and fresh
    // amounts, even if it was still open.
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(TQuery& DataSet)
{
    DataSet.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(TQuery& DataSet)
{
    // Formatted after each opening, when the result's fields are there: thousands are grouped and
    // two decimals are kept, so zero reads as 0 with two decimals, not as a blank.
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        DataSet.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00"));
}

}  // namespace zelva

// The demo purchase note 000125 (key 503): its two due dates, and the
// contract title that carries its key.
ZELVA_SCREEN(TF_Titulo_Pagar_Vencimentos_Notas_Entrada,
             {.caption = "Vencimentos da Nota de Entrada", .openedBy = "o botão Vencimentos da aba Nota de Entrada do título a pagar"},
             [] {
                 auto form = std::make_unique<zelva::TF_Titulo_Pagar_Vencimentos_Notas_Entrada>();
                 // The key goes in before FormShow, which opens the query at once; with the
                 // default 0 the grid would be filled for key 0 instead.
                 form->pb_Sequencial_Nota_Entrada = 503;
                 form->FormShow();
                 return form;
             })
