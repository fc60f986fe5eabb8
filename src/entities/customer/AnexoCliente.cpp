/*
 * Fetches a stored file by its key and hands name and bytes to anexos::Abre. Both entry points
 * pass through abreArquivo, which refuses a blank name with a message.
 */
#include "entities/customer/AnexoCliente.h"

#include "frame/AnexosArquivo.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

void abreArquivo(const QString& nome, const QByteArray& bytes)
{
    if (nome.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Não há aquivo em anexo! Verifique."), mtInformation, {mbOK});
        return;
    }
    anexos::Abre(nome, bytes);
}

}  // namespace

// Read whole on the shared connection: a BLOB is never cut to a size.
void AbreAnexoCliente(const QVariant& idAnexo)
{
    TQuery anexo(QStringLiteral("Data_Base"));
    anexo.SQL.Add(QStringLiteral("SELECT NOME_ANEXO, ANEXO FROM ZELVA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID_ANEXO"));
    anexo.ParamByName(QStringLiteral("ID_ANEXO")).SetValue(idAnexo);
    anexo.Open();
    // A key that finds no row ends silently, whereas a row with a blank name gets the message from
    // abreArquivo.
    if (anexo.IsEmpty())
        return;
    abreArquivo(anexo.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(), anexo.FieldByName(QStringLiteral("ANEXO")).AsBytes());
}

void AbreAnexoOcorrencia(const QVariant& sequencialOcorrencia)
{
    TQuery ocorrencia(QStringLiteral("Data_Base"));
    ocorrencia.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA"));
    ocorrencia.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.OCORRENCIA_CLIENTE"));
    ocorrencia.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE"));
    ocorrencia.ParamByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).SetValue(sequencialOcorrencia);
    ocorrencia.Open();
    // A missing occurrence is treated like one without a file name, so here the user is told in
    // both cases.
    const QString nome = ocorrencia.IsEmpty() ? QString() : ocorrencia.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    // Leaves before the content fields are read, since there may be no row to read them from.
    if (nome.trimmed().isEmpty()) {
        abreArquivo(nome, {});
        return;
    }
    // The choice rests on null alone: content that is present but empty is still used, and ARQUIVO
    // is not consulted.
    const TField& bytes = ocorrencia.FieldByName(QStringLiteral("ARQUIVO_OCORRENCIA"));
    abreArquivo(nome, bytes.IsNull() ? ocorrencia.FieldByName(QStringLiteral("ARQUIVO")).AsBytes() : bytes.AsBytes());
}

}  // namespace zelva
