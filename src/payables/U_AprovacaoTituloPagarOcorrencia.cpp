/*
 * Lists the recorded cancellations of one item, whichever of four kinds it is. The constructor
 * prepares a single query with one parameter per kind and the grid over it; the rows arrive only
 * when AbreItem sets all four parameters and opens the query, and it can be called again for
 * another item.
 */
#include "payables/U_AprovacaoTituloPagarOcorrencia.h"

#include "payables/GradeConsulta.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_AprovacaoTituloPagarOcorrencia::TF_AprovacaoTituloPagarOcorrencia(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarOcorrencia"));
    setWindowTitle(QStringLiteral("Histórico Cancelamento de Visto e Aprovação"));
    setDesignSize(QSize(720, 320));
    Q_Ocorrencia.Owner = this;
    // DATA is selected as text, but the sort names the column O.DATA, so rows follow the real date
    // and time. Sorted as text, 01/02/2024 would come before 15/01/2024.
    Q_Ocorrencia.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT TO_CHAR(O.DATA, 'DD/MM/YYYY HH24:MI') DATA, O.USUARIO_LIBERACAO, O.USUARIO_SOLICITANTE,\n"
        "       SUBSTR(O.MOTIVO, 1, 200) MOTIVO\n"
        "  FROM ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO O\n"
        " WHERE O.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "    OR O.SEQUENCIAL_INSTRUCAO_RECEBER = :SEQUENCIAL_INSTRUCAO_RECEBER\n"
        "    OR O.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "    OR O.ID_HISTORICO_OCORRENCIA = :ID_HISTORICO_OCORRENCIA\n"
        " ORDER BY O.DATA"));
    cxGrid1DBTableView1 = CriaGradeConsulta(*this, Q_Ocorrencia, "cxGrid1DBTableView1",
                                            {{"DATA", "Data", 120},
                                             {"USUARIO_LIBERACAO", "Usuário Liberação", 130},
                                             {"USUARIO_SOLICITANTE", "Usuário Solicitante", 130},
                                             {"MOTIVO", "Motivo", 300}});
}

void TF_AprovacaoTituloPagarOcorrencia::AbreItem(const QString& tipo, double chave)
{
    const std::pair<const char*, const char*> parametros[] = {
        {"T", "SEQUENCIAL_TITULO_PAGAR"},
        {"M", "SEQUENCIAL_MOVIMENTO_BANCARIO"},
        {"I", "SEQUENCIAL_INSTRUCAO_RECEBER"},
        {"O", "ID_HISTORICO_OCORRENCIA"},
    };
    Q_Ocorrencia.Close();
    // Exactly one parameter gets the key and the others get 0, so their OR branches match nothing
    // as long as no record holds a key of 0. Type "T" with 2002 sets SEQUENCIAL_TITULO_PAGAR to
    // 2002; an unknown type leaves all four at 0.
    for (const auto& [t, parametro] : parametros)
        Q_Ocorrencia.ParamByName(QString::fromLatin1(parametro)).SetAsFloat(tipo == QLatin1String(t) ? chave : 0);
    Q_Ocorrencia.Open();
}

}  // namespace zelva

ZELVA_SCREEN(TF_AprovacaoTituloPagarOcorrencia,
             {.caption = "Histórico Cancelamento de Visto e Aprovação", .openedBy = "o botão Histórico Cancelamento da aprovação financeira"},
             [] {
                 auto dialogo = std::make_unique<zelva::TF_AprovacaoTituloPagarOcorrencia>();
                 dialogo->AbreItem(QStringLiteral("T"), 2002);
                 return dialogo;
             })
