/*
 * Lists the attachments of a purchase note together with those of the titles tied to it, and opens
 * the one whose file name is clicked. AbreNota runs one union query for the note, and each row
 * carries a type letter and an id. The click handler uses that pair to pick the table and fetch
 * the content with a second query, so the list itself loads no file content.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include <QVBoxLayout>

#include "payables/AnexosTitulo.h"
#include "payables/CompanheirosApoio.h"
#include "payables/CompanheirosDemonstracao.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace companheiros;

namespace {

// Joins four branches: the note's own attachments, titles that point straight at the note, titles
// reached through its VENCIMENTOS_NOTA rows, and titles reached through an ACERTO that includes
// the note. UNION ALL removes no duplicates, so the NOT EXISTS tests in the second branch leave
// out titles that the last two would bring. The final sort is by column position, TIPO and then
// ID_ANEXO, which puts the note's 'N' rows before the 'T' rows.
QString sqlAnexosNota()
{
    // Shared by the three title branches, so each of their FROM clauses must use the aliases T and
    // TA. Its columns must match those of the note branch in number and order. Title 123 shows as
    // "Título - 123".
    const QString titulo = QStringLiteral(
        "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO, TA.DESCRICAO,\n"
        "       TA.NOME_ARQUIVO\n");
    return QStringLiteral("SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO, A.DESCRICAO, A.NOME_ARQUIVO\n"
                          "  FROM ZELVA_MAT.NOTA_ENTRADA_ANEXOS A\n"
                          " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "UNION ALL\n")
           + titulo
           + QStringLiteral("  FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
                            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.VENCIMENTOS_NOTA VN\n"
                            "                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF\n"
                            "                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                            "UNION ALL\n")
           + titulo
           + QStringLiteral("  FROM ZELVA_MAT.VENCIMENTOS_NOTA VN, ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
                            " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                            "UNION ALL\n")
           + titulo
           + QStringLiteral("  FROM ZELVA_PEC.ACERTO AC, ZELVA_PEC.ACERTO_NOTA_FISCAL AN, ZELVA_PEC.ACERTO_FORMA_PAGAMENTO AF,\n"
                            "       ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.TITULO_PAGAR_ANEXOS TA\n"
                            " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND AC.ID_ACERTO = AN.ID_ACERTO\n"
                            "   AND AF.ID_ACERTO = AC.ID_ACERTO\n"
                            "   AND T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR\n"
                            "   AND TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                            " ORDER BY 1, 3");
}

}  // namespace

// The editor and the list are accepted but not used: this screen reads through its own query and
// gets its note from AbreNota.
TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TF_Titulo_Pagar_Detalhe&,
                                                                                         TF_Titulo_Pagar&, QWidget* parent)
    : TF_Single_Form(parent), Q_NotaEntradaAnexos(QStringLiteral("Data_Base")), DS_NotaEntradaAnexos(&Q_NotaEntradaAnexos),
      cxGridAnexosDBTV(new TcxGridDBTableView(this))
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    setDesignSize(QSize(720, 360));
    Q_NotaEntradaAnexos.Owner = this;
    // The query is given its text but not opened here, as the note is not known yet.
    Q_NotaEntradaAnexos.SQL.SetText(sqlAnexosNota());
    cxGridAnexosDBTV->setObjectName(QStringLiteral("cxGridAnexosDBTV"));
    cxGridAnexosDBTV->SetDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexosDBTV->SetReadOnly(true);
    cxGridAnexosDBTV->AddColumn(QStringLiteral("ORIGEM"), QStringLiteral("Origem"), 170);
    cxGridAnexosDBTV->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    cxGridAnexosDBTV->AddColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 200);
    static_cast<QVBoxLayout*>(layout())->addWidget(cxGridAnexosDBTV, 1);
    // This is a plain Qt connection, and Qt does not support exceptions leaving a slot, so the
    // handler is run through RunGuarded.
    connect(cxGridAnexosDBTV, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Columns count from 0 in the order added above: Origem 0, Descrição 1, Arquivo 2. Adding
        // or moving a column there means changing this number.
        if (i.column() == 2)
            RunGuarded([this] { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(); });
    });
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() = default;

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::FormShow() { TF_Single_Form::FormShow(); }

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreNota(const QVariant& sequencialNotaEntrada)
{
    // The note number occurs five times in the SQL under one parameter name, so it is supplied
    // once.
    abre(Q_NotaEntradaAnexos, sqlAnexosNota(), {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada}});
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick()
{
    // Without an open query and a current row there is no TIPO or ID_ANEXO to read.
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    // Ids come from two tables and may coincide: 15 with 'N' and 15 with 'T' are different files,
    // so the letter must choose the table.
    const bool daNota = Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    TQuery arquivo(QStringLiteral("Data_Base"));
    abre(arquivo,
         daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZELVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID"),
         {{QStringLiteral("ID"), Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).Value()}});
    // The attachment may have been deleted since the list was loaded; the click then does nothing.
    if (arquivo.IsEmpty())
        return;
    // Fields are read by position, so both SELECTs above must keep the name first and the content
    // second.
    anexos::Abre(arquivo.Fields(0).AsString(), arquivo.Fields(1).AsBytes());
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada,
             {.caption = "Titulo Pagar Detalhe Anexos Nota Entrada",
              .openedBy = "o botão Anexos da aba Nota Entrada do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return zelva::NoTituloDosCompanheiros<zelva::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(); })
