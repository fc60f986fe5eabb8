#pragma once

#include <vector>

#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/validators/Extenso.h"

class QPrinter;

namespace zelva {

// The payment receipts of cheques ("R E C I B O"): one per cheque and
// payee, two to an A4 page, that the payee signs.
class TF_Recibo_Cheque : public TQuickRep {
    Q_OBJECT
public:
    explicit TF_Recibo_Cheque(QObject* owner = nullptr);

    TQuery Q_Recibo;
    TExtenso Extenso;
    TQRBand& QRBand1;  // one receipt

    // The receipts of the movements listed under key kChaveRecibos of
    // ZELVA.CLAUSULA_IN, of the account and the company given.
    void AbreRecibos(int conta, int empresa);

    static constexpr int kChaveRecibos = 7;

private:
    TQRLabel& rotulo(const char* nome, const QString& texto, int top, int left, int tamanho = 10);
    TQRDBText& campo(const char* nome, const char* field, int top, int left, int width, int tamanho = 10);
};

// The receipts of the cheques given (movement keys) of the account, for the
// current company: listed under their key, previewed or printed (on the
// printer given, else on the default one), the list emptied again. Nothing
// is made for no cheque.
void ImprimeRecibosCheque(const std::vector<int>& movimentos, int conta, bool visualiza, QObject* owner = nullptr,
                          QPrinter* impressora = nullptr);
// The pages those receipts print, laid out without printing them (none for
// no cheque); the list is emptied again.
[[nodiscard]] PreparedReport PreparaRecibosCheque(const std::vector<int>& movimentos, int conta);

}  // namespace zelva
