#pragma once

#include <QStringList>

#include "frame/forms/C_EntryGrid5.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace zelva {

// The field changes the database logged for the registry's tables
// (ZELVA.PARAMETRO_LOG) within a date range, for every table or one, newest
// first. It only reads. A change is listed with the entity of the customer
// whose code is the changed row's key.
class TF_Historico_Entidade : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Historico_Entidade(QWidget* parent = nullptr);

    QLineEdit* edtDataInicial;
    QLineEdit* edtDataFinal;
    QComboBox* cbTabela;
    QToolButton* b_executa;
    TcxGridDBTableView* cxGrid1DBTableView1;

    // The initial and final dates as typed: empty when the edit holds no
    // whole date.
    [[nodiscard]] QDate DataInicial() const;
    [[nodiscard]] QDate DataFinal() const;
    void SetDatas(const QDate& inicial, const QDate& final);

    void FormShow() override;
    void b_executaClick();
};

// The registry's tables whose changes the history shows, in the order of
// its table choice (after "<<TODAS>>").
[[nodiscard]] const QStringList& TabelasHistoricoEntidade();

// The history form of the entity detail, while the detail exists.
extern TF_Historico_Entidade* F_Historico_Entidade;

}  // namespace zelva
