#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* parent)
    : TForm(parent), Q_Solicitacao(QStringLiteral("Data_Base")), DS_Solicitacao(&Q_Solicitacao)
{
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    setWindowTitle(QStringLiteral("Solicitação de Alteração de Limite de Crédito"));
    Q_Solicitacao.Owner = this;
    Q_Solicitacao.SQL.Add(QStringLiteral("SELECT L.*, C.NOME NOME_CLIENTE"));
    Q_Solicitacao.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.LIMITE_SOLICITACAO L, ZELVA_FIN.CLIENTE C"));
    Q_Solicitacao.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CLIENTE (+) = L.CODIGO_CLIENTE"));
    Q_Solicitacao.SQL.Add(QStringLiteral(" ORDER BY L.ID_LIMITE_SOLICITACAO DESC"));
    UPD_Solicitacao.InsertSQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO,"
        " VALOR_ANTERIOR, SITUACAO, DATA_SITUACAO, OBSERVACAO, ORIGEM)"
        " VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :VALOR_SOLICITADO, :VALOR_ANTERIOR, 'P', :DATA,"
        " :OBSERVACAO, :ORIGEM)"));
    UPD_Solicitacao.ModifySQL.Add(QStringLiteral(
        "UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET VALOR_SOLICITADO = :VALOR_SOLICITADO, OBSERVACAO = :OBSERVACAO"
        " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    UPD_Solicitacao.DeleteSQL.Add(
        QStringLiteral("DELETE FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    Q_Solicitacao.CachedUpdates = true;
    Q_Solicitacao.UpdateObject = &UPD_Solicitacao;
    Q_Solicitacao.SetDisplayFormat(QStringLiteral("VALOR_SOLICITADO"), QStringLiteral("###,###,##0.00"));
    Q_Solicitacao.AfterInsert = [](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_LIMITE_SOLICITACAO")));
        q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
        q.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    };

    cxGrid1DBTableView1 = new TDBGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_Solicitacao);
    cxGrid1DBTableView1->SetReadOnly(true);
    (new QVBoxLayout(this))->addWidget(cxGrid1DBTableView1);
    setDesignSize(QSize(820, 420));

    m_detalhe = std::make_unique<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(*this);
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() = default;

void TF_Solicita_Alteracao_Limite_Credito::FormShow()
{
    Q_Solicitacao.Close();
    Q_Solicitacao.Open();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Solicita_Alteracao_Limite_Credito,
             {.caption = "Solicitação de Alteração de Limite de Crédito",
              .openedBy = "o botão \"Solicitar Crédito\" do cliente"},
             [] {
                 auto lista = std::make_unique<zelva::TF_Solicita_Alteracao_Limite_Credito>();
                 lista->FormShow();
                 return lista;
             })
