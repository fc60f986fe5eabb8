#pragma once

#include <QObject>

namespace zelva {

// What the receivable screens read of the goods-return wizard: whether it
// is driving them now. The wizard itself belongs to the goods returns
// (logistics/returns), which holds one of these as its flag and makes it
// F_DevolucaoMercadoriaAssistente while it lives; the title editor consults
// that one, and keeps an instance of its own, which drives nothing, where
// no wizard opened it, so that it saves and closes as it always does.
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

// The flag of the goods-return wizard living now; null when none is.
extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace zelva
