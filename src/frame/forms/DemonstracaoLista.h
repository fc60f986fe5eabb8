#pragma once

#include <memory>

#include <QDialog>

#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_EntryGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBEdit;
class TDBGrid;
class TcxGridDBTableView;

// The list screens of the demo: the banks of ZELVA_FIN.BANCO on each
// generation of the browse form, with a small editor of their own, built
// as the system's list screens are.

// The statements of the bank rows, shared by both lists.
void DefineSqlBancos(TQuery& bancos, TUpdateSQL& atualizacao);

// The editor of one bank: code, name and ISPB of the caller's row.
class TF_DemonstracaoBanco_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DemonstracaoBanco_Detalhe(TQuery& bancos, QWidget* parent = nullptr);

    TDataSource DS_Banco;
    TDBEdit* E_Codigo;
    TDBEdit* E_Nome;
    TDBEdit* E_Ispb;
};

class TF_DemonstracaoBancos2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_DemonstracaoBancos2(QWidget* parent = nullptr);
    ~TF_DemonstracaoBancos2() override { FormDestroy(); }

    TQuery Q_Banco;
    TUpdateSQL UPD_Banco;
    TDBGrid* DBGrid1;
    TF_DemonstracaoBanco_Detalhe* F_Banco_Detalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};

class TF_DemonstracaoBancos5 : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DemonstracaoBancos5(QWidget* parent = nullptr);

    TcxGridDBTableView* cxGrid1DBTableView1;
    TF_DemonstracaoBanco_Detalhe* F_Banco_Detalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};

[[nodiscard]] std::unique_ptr<QDialog> CriaDemonstracaoEntryGrid2();
[[nodiscard]] std::unique_ptr<QDialog> CriaDemonstracaoEntryGrid5();

}  // namespace zelva
