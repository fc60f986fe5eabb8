#pragma once

class QWidget;

namespace zelva {

class TQuery;
struct TDadosCEP;

// The address columns of a row the postal code fills, with their edits.
struct TCamposEndereco {
    const char* Endereco;
    const char* Bairro;
    const char* Cidade;
    const char* UF;
    QWidget* EditEndereco;
    QWidget* EditBairro;
    QWidget* EditNumero;
};

// An address edit the postal code fills: typed into on the window's
// colour, or locked on the menu's.
void HabilitaCampoEndereco(QWidget* edit, bool habilita);

// The address the postal-code service answered, into the row: street and
// district locked when the answer brought them, free when it did not, the
// focus on the number.
void PreencheEnderecoServico(TQuery& linha, const TDadosCEP& dados, const TCamposEndereco& campos);

// What the postal-code service answered, as the user hears it: true for a
// CEP it knows. An unknown CEP is "CEP não encontrado!" (a warning; none for
// a foreign entity), a failed call "Falha na Comunicação!" (an error). With
// aborta the handler then ends silently and the focus stays in the CEP;
// without it the CEP just gets the focus.
[[nodiscard]] bool RespostaCepServico(int resposta, bool estrangeiro, QWidget* cep, bool aborta);

}  // namespace zelva
