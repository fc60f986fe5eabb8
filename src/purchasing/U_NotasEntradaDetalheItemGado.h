#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "frame/forms/C_DetailGrid5.h"

class QFrame;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDataSource;
class TDBEdit;
class TDBText;
class TField;
class TQuery;
class TUpdateSQL;

// What the species dialog reads of the note open in the browser: the
// states of the company and of the partner, which decide the CFOP types
// allowed, and the company, whose PIS/COFINS incidence gives the default
// rates of a situation.
struct NotaDaEspecie {
    QString ufEmpresa;
    QString ufClienteFornecedor;
    QVariant codigoEmpresa;
};

// One cattle item by species of a purchase note: the current row of the
// header editor's Q_ItemEspecieNota, edited in place. verifica_situacao
// frees or locks the tax edits by the kinds of the item's ICMS, IPI and
// PIS/COFINS situations and makes their bases and values again from the
// item's total; each exit calls it with the flags its change needs.
class TF_NotasEntradaDetalheItemEspecie : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_NotasEntradaDetalheItemEspecie(TQuery& itens, TDataSource& DS_ItemEspecieNota, NotaDaEspecie nota,
                                      QWidget* parent = nullptr);

    TQuery& Q_ItemEspecieNota;
    NotaDaEspecie Nota;

    QFrame* pnlTopo;
    TDBEdit* DBEdit1;
    LookupButton* SpeedButton2;
    TDBText* DBText1;
    AmountEdit* DBEdit2;
    AmountEdit* DBEdit3;
    AmountEdit* DBEdit4;
    TDBEdit* DBEdit5;
    LookupButton* SpeedButton3;
    TDBText* DBText2;
    QGroupBox* GroupBox1;
    TDBEdit* DBEdit18;
    LookupButton* b_cfop;
    TDBText* DBText3;
    TDBEdit* DBEdit19;
    QTabWidget* PageControl1;
    QWidget* TabICMS;
    QWidget* TabIPI;
    QWidget* TabPisCofins;
    TDBEdit* DBEdit20;
    LookupButton* b_STributaria;
    TDBText* DBText4;
    TDBEdit* DBEdit21;
    TDBEdit* DBEdit22;
    AmountEdit* DBEdit23;
    AmountEdit* DBEdit24;
    TDBEdit* Edt_IcmsDiferido;
    TDBEdit* DBEdit38;
    LookupButton* b_pesquisa_st_ipi;
    TDBText* DBText5;
    TDBEdit* DBEdit39;
    AmountEdit* DBEdit40;
    AmountEdit* DBEdit41;
    TDBEdit* DBEdit49;
    LookupButton* b_base_credito;
    TDBText* DBText6;
    TDBEdit* DBEdit50;
    LookupButton* b_tipo_credito;
    TDBText* DBText7;
    TDBEdit* DBEdit51;
    LookupButton* b_sit_pis_cofins;
    TDBText* DBText8;
    AmountEdit* DBEdit52;
    TDBEdit* DBEdit53;
    TDBEdit* DBEdit54;
    AmountEdit* DBEdit55;
    AmountEdit* DBEdit56;
    AmountEdit* DBEdit57;

    // The ICMS and PIS/COFINS situations at show and as last left.
    QString codigo_situacao_tributaria_old;
    QString codigo_situacao_tributaria_new;
    QString sit_trib_pis_cofins_old;
    QString sit_trib_pis_cofins_new;

    void FormShow() override;
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                           const QString& situacao_pis_cofins, bool pergunta, bool atualiza, bool atualiza_base_ipi,
                           bool atualiza_valor_ipi, bool atualiza_pis_cofins);

    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit18Exit(QObject* Sender);
    void DBEdit20Exit(QObject* Sender);
    void DBEdit21Exit(QObject* Sender);
    void Edt_IcmsDiferidoExit(QObject* Sender);
    void DBEdit38Exit(QObject* Sender);
    void DBEdit39Exit(QObject* Sender);
    void DBEdit51Exit(QObject* Sender);
    void DBEdit52Exit(QObject* Sender);
    void DBEdit49Exit(QObject* Sender);
    void DBEdit50Exit(QObject* Sender);
    void SpeedButton2Click();
    void SpeedButton3Click();
    void b_cfopClick();
    void b_STributariaClick();
    void b_pesquisa_st_ipiClick();
    void b_base_creditoClick();
    void b_tipo_creditoClick();
    void b_sit_pis_cofinsClick();

private:
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool editando() const;
    [[nodiscard]] bool mudou(const char* nome) const;
    void escreve(const char* nome, const QVariant& valor);
    void refazTudo();
    void escolhe(QWidget* edit, const QString& sql, int coluna, const char* nome,
                 const std::vector<std::pair<QString, QVariant>>& parametros = {});
    [[nodiscard]] QString tipoNaturezaPermitido() const;
};

// Lists the species items of the key's note as the header editor does
// (kSqlItensEspecie), on the key's item, its change kept until the save
// applies it.
void AbreItemEspecie(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id);

}  // namespace zelva
