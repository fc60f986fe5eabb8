#pragma once

// The tabs of the payment-modality editor as data: a tab per paying bank,
// each a run of pieces (rows, panels, sheets of a page control, fields,
// radio groups, and the pieces several tabs share) that the editor's one
// builder walks (ModalidadeTelaMontagem.cpp). Every control carries the
// name the modality rules give it, so the rules' steps reach it.
#include <initializer_list>
#include <span>
#include <utility>
#include <variant>

#include "payables/FormaLancamento.h"

namespace zelva {

class TDataSource;
class TF_Titulo_Pagar_Detalhe_Modalidade;

namespace modalidade {

// The items of a radio group: caption and value.
using Itens = std::initializer_list<std::pair<const char*, const char*>>;

// The names of the pieces several tabs share, the pieces' own controls
// named after them.
struct NomesFavorecido {
    const char* painel;
    const char* razao;
    const char* tipo;
    const char* documento;
};
struct NomesConta {
    const char* painel;
    const char* banco;
    const char* pesquisa;
    const char* cadastro;
    const char* nomeBanco;
    const char* agencia;
    const char* digitoAgencia;
    const char* conta;
    const char* digitoConta;
    const char* sufixo;  // of the labels lblAgForn<sufixo> ...
};
struct NomesTributo {
    const char* sufixo;
    const char* painelExercicio;
    const char* rotuloExercicio;
    const char* rotuloReferencia = nullptr;  // Santander, Real, Unibanco
    const char* referencia = nullptr;
    bool honorario = false;  // Bradesco, Itaú
    const char* painelCodigoPagamento = nullptr;
    const char* codigoPagamento = nullptr;
    const char* pesquisaCodigoPagamento = nullptr;
    bool unibanco = false;
    bool fgts = true;
};
struct NomesBoleto {
    int banco;
    bool cnab240;
    const char* caixaBanco;
    const char* pesquisaBanco;
    const char* rotuloBanco;
    const char* caixaTipo;
    const char* pesquisaTipo;
    const char* rotuloTipo;
    const char* cadastro;
    const char* limpa;
    const char* campoGrade;
    bool pagamento = false;  // the payment date beside the due date
};
struct NomesArrecadacao {
    int banco;
    bool cnab240;
    const char* limpaCodigo;
    const char* limpaBlocos;
    const char* fgts;  // the FGTS check box of the sheet, null for none
};
struct NomesPix {
    const char* tipoChave;
    const char* chave;
    const char* qrcode;  // null for none
    Itens tipos;
    int colunasTipo;
};
// A combo choosing from one of the editor's look-up lists.
struct ListaModalidade {
    TDataSource TF_Titulo_Pagar_Detalhe_Modalidade::*lista;
    const char* chave;
    const char* texto;
};

// What a bank's tab is made of, in the order the pieces stand. A container
// (a panel, a sheet) holds what follows it up to its Fim; a sheet goes into
// the page control declared last.
enum class P {
    Linha,             // a new row of controls
    Painel,            // a panel, framed and titled when rotulo is given
    Fim,               // the end of the panel or sheet
    Paginas,           // a page control, taking the height left
    Folha,             // a sheet of the page control, rotulo its tab
    Edicao,            // an edit, rotulo the caption before it
    Texto,             // a field shown, not typed
    Data,              // a date edit
    Hora,              // a time edit
    Opcoes,            // a radio group, rotulo its title, in colunas columns
    Marca,             // a check box on a 1/0 column
    Rotulo,            // a caption; largura its least width
    Pesquisa,          // the look-up button of the edit before it
    Cadastro,          // "+", the bank registry
    FormaLancamento,   // the bank's combo of posting forms
    Lista,             // a combo on one of the editor's look-up lists
    Valor,             // the amount
    ObservacaoPagfor,  // the title's electronic payment note, read only
    Favorecido,
    ContaFavorecido,
    Tributo,
    Ipva,  // nome: the panel of its instalment, when it has one
    Boleto,
    Arrecadacao,
    Pix
};

struct PecaModalidade {
    P peca;
    const char* nome = nullptr;
    const char* coluna = nullptr;
    const char* rotulo = nullptr;
    int largura = 0;  // pixels; 0 stretches the control
    int colunas = 1;
    int esticar = 1;  // a panel's share of its row
    const char* nomeRotulo = nullptr;
    Itens itens = {};
    std::variant<std::monostate, ComboFormaLancamento, ListaModalidade, NomesFavorecido, NomesConta, NomesTributo,
                 NomesBoleto, NomesArrecadacao, NomesPix>
        de = {};
};

// A bank's tab: its name, its caption and its pieces.
struct BancoModalidade {
    const char* nome;
    const char* legenda;
    std::span<const PecaModalidade> pecas;
};

// The purposes and kinds the groups offer, which the shared pieces use too.
extern const Itens kTipoPessoa;
extern const Itens kServicoTributo;

// The tabs, in their order.
[[nodiscard]] std::span<const BancoModalidade> BancosModalidade();

}  // namespace modalidade

}  // namespace zelva
