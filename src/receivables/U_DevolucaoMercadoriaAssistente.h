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
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace zelva
