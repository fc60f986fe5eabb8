#pragma once

#include <QObject>

namespace zelva {

// What the receivable screens read of the goods-return wizard: whether it
// is driving them now. The wizard itself belongs to the goods returns; the
// title editor keeps an instance of its own, which drives nothing, so the
// flag stays false and the editor saves and closes as it always does.
class TF_DevolucaoMercadoriaAssistente : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool titulo_devolucao = false;

    // "&Baixa Título": the settlement screen in goods-return mode on the
    // customer's open titles, a full return settling them at zero. The
    // goods return commits or rolls back what the screen leaves open.
    void B_BaixaTituloClick(int cliente, bool integral);

    // The open titles of the customer (:codigo) due in the month (:MES, 0
    // for all) of the company (:EMPRESA) and local company (:LOCAL), 0 for
    // all, with their fine, interest and updated value at :DATA_BASE.
    [[nodiscard]] static QString SqlTitulosDevolucao();
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace zelva
