#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QPushButton;

namespace zelva {

class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TF_PropriedadeRuralDetalhe;

// One document of a rural property, on the detail's documents: its
// description, the geo-monitoring service's type and subtype, number,
// validity and the PDF, stored by a statement of its own. A document the
// service already has opens read-only.
class TF_PropriedadeRuralDetalheDocumentos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalheDocumentos(TF_PropriedadeRuralDetalhe& detalhe, QWidget* parent = nullptr);

    TF_PropriedadeRuralDetalhe& Detalhe;
    TQuery Q_Tipo;
    TDataSource DS_Tipo;
    TQuery Q_SubTipo;
    TDataSource DS_SubTipo;
    TDBEdit* edtDescricao;
    TDBLookupComboBox* lcbTipo;
    TDBLookupComboBox* lcbSubTipo;
    TDBEdit* edtNumero;
    QWidget* edtDataValidade;
    TDBText* txtArquivo;
    QPushButton* b_Arquivo;

    void FormShow() override;
    void HabilitaComponentes(bool habilita);
    void lcbTipoExit(QObject* Sender);
    void b_ArquivoClick();
    // Stores the file's bytes and bare name with the document.
    void GravaArquivo(const QString& caminho);

private:
    void abreSubTipos();
    double oldTipo = 0;
};

}  // namespace zelva
