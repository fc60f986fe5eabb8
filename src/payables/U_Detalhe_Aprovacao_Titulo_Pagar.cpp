/*
 * Shows the history of one payable title as rows of event, user and time. The constructor sets up
 * the query and grid, and the caller binds the title's key and opens the query.
 */
#include "payables/U_Detalhe_Aprovacao_Titulo_Pagar.h"

#include "payables/GradeConsulta.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Aprovacao_Titulo_Pagar::TF_Detalhe_Aprovacao_Titulo_Pagar(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Detalhe_Aprovacao_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Detalhe"));
    setDesignSize(QSize(520, 280));
    Q_Detalhe.Owner = this;
    // The key stands in both halves under one name and must mean the same title in each. UNION ALL
    // keeps two events by the same user in the same minute as separate rows. DECODE can default to
    // 'Aprovação' because the filter lets only 'V' and 'A' through.
    Q_Detalhe.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT 'Criação' EVENTO, T.USUARIO_CRIACAO USUARIO, TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') DATA\n"
        "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL\n"
        "UNION ALL\n"
        "SELECT DECODE(A.TIPO, 'V', 'Visto', 'Aprovação'), A.USUARIO, TO_CHAR(A.DATA, 'DD/MM/YYYY HH24:MI')\n"
        "  FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND A.TIPO IN ('V', 'A')"));
    cxGrid1DBTableView1 = CriaGradeConsulta(*this, Q_Detalhe, "cxGrid1DBTableView1",
                                            {{"EVENTO", "Evento", 90}, {"USUARIO", "Usuário", 160}, {"DATA", "Data", 130}});
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Aprovacao_Titulo_Pagar, {.caption = "Detalhe", .openedBy = "o botão Detalhes da aprovação financeira"},
             [] {
                 auto dialogo = std::make_unique<zelva::TF_Detalhe_Aprovacao_Titulo_Pagar>();
                 dialogo->Q_Detalhe.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsInteger(2001);
                 dialogo->Q_Detalhe.Open();
                 return dialogo;
             })
