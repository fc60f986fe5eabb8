#pragma once

#include "frame/forms/C_Filter.h"

namespace zelva {

class TDataSource;
class TDBMemo;

// The note of the current instruction of the title editor, shown whole;
// the editor makes the memo read-only.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(TDataSource& instrucoes, QWidget* parent = nullptr);

    TDataSource& DSQ_Instrucao_Titulo;
    TDBMemo* DBMemo1;

    // Long notes scroll.
    void FormShow() override;
};

}  // namespace zelva
