#pragma once

#include <memory>

#include "frame/forms/FormBase.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;
class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// The credit-limit requests of receivables, as far as the customer form
// reaches them: the list query, whose new row takes its key, the server's
// date and the user, and the detail form created with it (kept in
// F_Solicita_Alteracao_Limite_Credito_Detalhe while the list lives). The
// evaluation and approval of requests belong to the credit analysis.
class TF_Solicita_Alteracao_Limite_Credito : public TForm {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    TQuery Q_Solicitacao;
    TUpdateSQL UPD_Solicitacao;
    TDataSource DS_Solicitacao;
    TDBGrid* cxGrid1DBTableView1;

    void FormShow() override;

private:
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito_Detalhe> m_detalhe;
};

}  // namespace zelva
