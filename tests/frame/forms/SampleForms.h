#pragma once

// A browse-and-detail pair over a table of units of measure, the way the
// system's list and editor screens are built on the base forms.

#include <utility>

#include <QString>
#include <QVariant>

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QPlainTextEdit;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBGrid;

namespace test {

// The tables of the pair; the history row of each save has the key
// (CODIGO, ACAO), so a second history row of one save fails.
extern const char* const kAmostraSchema;

// The editor: three edits on the caller's query, a memo, a button of its
// own and a grid of the unit's history.
class TF_Unidade_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Detalhe(TQuery& unidades, QWidget* parent = nullptr);

    TDBEdit* E_Codigo;
    TDBEdit* E_Sigla;
    TDBEdit* E_Descricao;
    QPlainTextEdit* M_Observacao;
    QToolButton* B_Copia;
    TQuery Q_Historico;
    TDBGrid* G_Historico;
    TDataSource DS_Unidade;  // the caller's query

    int showCount = 0;      // runs of FormShow
    int siglaExits = 0;     // runs of E_Sigla's exit handler
    QString siglaAtExit;    // the field's value its exit handler saw

    void FormShow() override;
    void E_SiglaExit(QObject* Sender);

private:
    void gravaHistorico(int acao);
    TQuery& m_unidades;
    std::pair<QVariant, QVariant> m_excluido;  // code and abbreviation of the row being deleted
};

// The later editor, for the questions in the user's language.
class TF_Unidade_Detalhe5 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Unidade_Detalhe5(TQuery& unidades, QWidget* parent = nullptr);
    TDBEdit* E_Sigla;
    TDataSource DS_Unidade;
};

// The list: rights on its buttons, the editor created once.
class TF_Unidade : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Unidade(QWidget* parent = nullptr);

    TQuery Q_Unidade;
    TUpdateSQL UPD_Unidade;
    TDBGrid* Grid;
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    TF_Unidade_Detalhe* F_Unidade_Detalhe;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    void FormShow() override;
    void B_NovoClick();
    void B_AlteraClick();
    void B_ExcluiClick();
};

}  // namespace test
}  // namespace zelva
