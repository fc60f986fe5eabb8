#pragma once

#include <vector>

#include <QString>

#include "platform/core/DateTime.h"
#include "platform/dotmatrix/TextPages.h"

namespace zelva::formularios {

// What the closing block of a certificate or guide prints: the screen's
// inputs, the note's row, the manager's selected note and the settings, as
// the screen gathers them before the block.
struct DadosFechamento {
    // Added to every column of the block.
    int col = 0;
    bool metodoC = false;       // calculo_faturamento "METODO_C"
    bool dadosEmpresa = false;  // IMPRIME_DADOS_CERTIFICADO = 1
    bool imprimeDiversos = false;

    QString notas;  // NOTAS
    QString serie;
    double totalPeso = 0;  // the routines sum the rows in double
    double totalQuantidade = 0;
    QString grau1, grau2;
    QString pontoEmbarque, remetente, embarcador;
    QString cidadeNota;                 // CIDADE of the note's row
    QString estabelecimentoOrigemNota;  // ESTABELECIMENTO_ORIGEM of the note's row
    QString destino;                    // DESTINO
    QString consignatarioIni;
    // CIDADE and NOME_EMPRESA of the manager's selected note.
    QString cidadeGerenciador, nomeEmpresaGerenciador;
    QString meioTransporte;
    QString estabelecimentoOrigem;  // typed on the screen
    QString sif;                    // EdtSif
    TDateTime horaLacre = 0;
    QString numeroLacre;
    int vias = 0;
    TDateTime hoje = 0;
    TDateTime emissao = 0;  // DATA_EMISSAO of the note
};

// The six forms whose closing block the library prints. Every text is at
// its line and at `col` + its column, in 17 characters per inch but the
// date, in the normal type.
[[nodiscard]] std::vector<TextoPagina> TotaisCertificadoSanitario(const DadosFechamento& d);
[[nodiscard]] std::vector<TextoPagina> TotaisCertificadoSanitarioMirquesa(const DadosFechamento& d);
[[nodiscard]] std::vector<TextoPagina> TotaisGuiaTransitoTavrelo(const DadosFechamento& d);
[[nodiscard]] std::vector<TextoPagina> TotaisGuiaTransitoTavreloCassilandia(const DadosFechamento& d);
[[nodiscard]] std::vector<TextoPagina> TotaisGuiaTransitoMirquesa(const DadosFechamento& d);
[[nodiscard]] std::vector<TextoPagina> TotaisGuiaTransitoLonvetra(const DadosFechamento& d);

// The weight and the quantity as the blocks and the item lines print them:
// ",0.000" right-aligned in 15, ",0.00" right-aligned in 10.
[[nodiscard]] QString TextoPeso(double peso);
[[nodiscard]] QString TextoQuantidade(double quantidade);

}  // namespace zelva::formularios
