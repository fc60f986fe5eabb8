#pragma once

#include <QString>

#include "boletos/engine/zbTitulo.h"

// The rules of each bank, one class per bank code as the banks number
// themselves. The classes hold nothing: every operation reads only the
// boleto it is given and changes nothing in it. Each bank's unit registers
// the row that points at these operations; the engine reaches them only
// through the rows.
namespace zelva::boletos {

struct TzbBanco707 {
    static constexpr const char* Codigo = "707";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco237 {
    static constexpr const char* Codigo = "237";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco001 {
    static constexpr const char* Codigo = "001";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco004 {
    static constexpr const char* Codigo = "004";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco275 {
    static constexpr const char* Codigo = "275";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco356 {
    static constexpr const char* Codigo = "356";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco033 {
    static constexpr const char* Codigo = "033";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco341 {
    static constexpr const char* Codigo = "341";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco453 {
    static constexpr const char* Codigo = "453";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco422 {
    static constexpr const char* Codigo = "422";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco399 {
    static constexpr const char* Codigo = "399";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco479 {
    static constexpr const char* Codigo = "479";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco409 {
    static constexpr const char* Codigo = "409";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco347 {
    static constexpr const char* Codigo = "347";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco653 {
    static constexpr const char* Codigo = "653";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco745 {
    static constexpr const char* Codigo = "745";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco748 {
    static constexpr const char* Codigo = "748";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco756 {
    static constexpr const char* Codigo = "756";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
    // The SICOOB nosso-número digit: agency (4), client code (10) and nosso
    // número (7) joined, weights 3, 1, 9, 7 from the left; 11 - sum mod 11,
    // "0" for 10 and 11.
    [[nodiscard]] static QString CalcularDigitoSicoob(const QString& agencia, const QString& codigoCliente,
                                                      const QString& nossoNumero);
};

struct TzbBanco104 {
    static constexpr const char* Codigo = "104";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco246 {
    static constexpr const char* Codigo = "246";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco212 {
    static constexpr const char* Codigo = "212";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco643 {
    static constexpr const char* Codigo = "643";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco224 {
    static constexpr const char* Codigo = "224";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco021 {
    static constexpr const char* Codigo = "021";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco604 {
    static constexpr const char* Codigo = "604";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco329 {
    static constexpr const char* Codigo = "329";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco457 {
    static constexpr const char* Codigo = "457";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco094 {
    static constexpr const char* Codigo = "094";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco274 {
    static constexpr const char* Codigo = "274";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

struct TzbBanco594 {
    static constexpr const char* Codigo = "594";
    [[nodiscard]] static QString GetNomeBanco();
    [[nodiscard]] static QString CalcularDigitoNossoNumero(const TzbTitulo& ATitulo);
    [[nodiscard]] static QString GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo);
    static void FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
};

// The two check digits of the BANESTES key (bank 021). The first is mod 10
// of the key; the second, mod 11 with weights 2 to 7 of the key followed by
// the first, may raise the first digit: a remainder of 1 has no second
// digit, so the first goes up by one (9 to 0) and the second is taken again.
[[nodiscard]] int CalcularPrimeiroDigitoAsbace(const QString& chave);
[[nodiscard]] int CalcularSegundoDigitoAsbace(const QString& chave, int& primeiroDigito);
// Both digits as text, the first as the second left it.
[[nodiscard]] QString CalcularDigitosAsbace(const QString& chave);

}  // namespace zelva::boletos
