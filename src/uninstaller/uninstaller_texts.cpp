#include "uninstaller/uninstaller_texts.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zeb::uninstaller {
namespace {

constexpr std::size_t kTextCount = 8;
using TextRow = std::array<std::string_view, kTextCount>;

// One row per language, in the order of the language bases; the columns in
// the order of UninstallerText.
constexpr std::array<TextRow, 12> kTexts = {{
    // 100 English
    {"%1 - Uninstall",
     "Are you sure you want to completely remove %1 and all of its components?",
     "%1 was successfully removed from your computer.",
     "Some files were in use and will be removed when you restart Windows:",
     "The folder %1 still contains files that were not installed by this program. Do you want "
     "to delete them too?",
     "Another uninstallation is running. Please wait until it has finished, then try again.",
     "Some parts of %1 could not be removed.",
     "The uninstall information file %1 could not be read. The program cannot be uninstalled."},
    // 200 French
    {"%1 - Désinstallation",
     "Voulez-vous vraiment supprimer complètement %1 et tous ses composants ?",
     "%1 a été supprimé de votre ordinateur.",
     "Certains fichiers étaient en cours d'utilisation ; ils seront supprimés au prochain "
     "redémarrage de Windows :",
     "Le dossier %1 contient encore des fichiers qui n'ont pas été installés par ce programme. "
     "Voulez-vous les supprimer également ?",
     "Une autre désinstallation est en cours. Attendez qu'elle soit terminée, puis réessayez.",
     "Certains éléments de %1 n'ont pas pu être supprimés.",
     "Le fichier d'informations de désinstallation %1 n'a pas pu être lu. Le programme ne peut "
     "pas être désinstallé."},
    // 300 Spanish
    {"%1 - Desinstalación",
     "¿Está seguro de que desea quitar por completo %1 y todos sus componentes?",
     "%1 se ha quitado correctamente del equipo.",
     "Algunos archivos estaban en uso y se eliminarán al reiniciar Windows:",
     "La carpeta %1 todavía contiene archivos que no instaló este programa. ¿Desea eliminarlos "
     "también?",
     "Ya se está ejecutando otra desinstalación. Espere a que termine y vuelva a intentarlo.",
     "No se pudieron quitar algunas partes de %1.",
     "No se pudo leer el archivo de información de desinstalación %1. El programa no se puede "
     "desinstalar."},
    // 400 German
    {"%1 - Deinstallation",
     "Möchten Sie %1 und alle zugehörigen Komponenten wirklich vollständig entfernen?",
     "%1 wurde erfolgreich von Ihrem Computer entfernt.",
     "Einige Dateien waren in Verwendung und werden beim nächsten Neustart von Windows "
     "entfernt:",
     "Der Ordner %1 enthält noch Dateien, die nicht von diesem Programm installiert wurden. "
     "Möchten Sie diese ebenfalls löschen?",
     "Es läuft bereits eine andere Deinstallation. Bitte warten Sie, bis sie beendet ist, und "
     "versuchen Sie es dann erneut.",
     "Einige Teile von %1 konnten nicht entfernt werden.",
     "Die Deinstallationsdatei %1 konnte nicht gelesen werden. Das Programm kann nicht "
     "deinstalliert werden."},
    // 500 Italian
    {"%1 - Disinstallazione",
     "Rimuovere completamente %1 e tutti i suoi componenti?",
     "%1 è stato rimosso dal computer.",
     "Alcuni file erano in uso e verranno eliminati al prossimo riavvio di Windows:",
     "La cartella %1 contiene ancora file che non sono stati installati da questo programma. "
     "Eliminare anche questi file?",
     "È già in corso un'altra disinstallazione. Attendere il termine e riprovare.",
     "Non è stato possibile rimuovere alcune parti di %1.",
     "Impossibile leggere il file di informazioni per la disinstallazione %1. Il programma non "
     "può essere disinstallato."},
    // 600 Dutch
    {"%1 - Verwijderen",
     "Weet u zeker dat u %1 en alle onderdelen ervan volledig wilt verwijderen?",
     "%1 is van uw computer verwijderd.",
     "Sommige bestanden waren in gebruik en worden verwijderd wanneer u Windows opnieuw "
     "opstart:",
     "De map %1 bevat nog bestanden die niet door dit programma zijn geïnstalleerd. Wilt u "
     "deze ook verwijderen?",
     "Er wordt al een ander programma verwijderd. Wacht tot dat klaar is en probeer het dan "
     "opnieuw.",
     "Sommige onderdelen van %1 konden niet worden verwijderd.",
     "Het verwijderingsinformatiebestand %1 kan niet worden gelezen. Het programma kan niet "
     "worden verwijderd."},
    // 700 Portuguese
    {"%1 - Desinstalação",
     "Deseja realmente remover completamente %1 e todos os seus componentes?",
     "%1 foi removido do computador com êxito.",
     "Alguns arquivos estavam em uso e serão removidos quando o Windows for reiniciado:",
     "A pasta %1 ainda contém arquivos que não foram instalados por este programa. Deseja "
     "excluí-los também?",
     "Outra desinstalação já está em andamento. Aguarde até que ela termine e tente novamente.",
     "Não foi possível remover algumas partes de %1.",
     "Não foi possível ler o arquivo de informações de desinstalação %1. O programa não pode "
     "ser desinstalado."},
    // 800 Japanese
    {"%1 - アンインストール",
     "%1 とそのすべてのコンポーネントを完全に削除してもよろしいですか?",
     "%1 はコンピューターから正常に削除されました。",
     "一部のファイルは使用中のため、Windows の再起動時に削除されます:",
     "フォルダー %1 には、このプログラムによってインストールされていないファイルが残っています。"
     "これらのファイルも削除しますか?",
     "別のアンインストールが実行中です。終了するまで待ってから、もう一度実行してください。",
     "%1 の一部を削除できませんでした。",
     "アンインストール情報ファイル %1 を読み取れませんでした。プログラムをアンインストールできません。"},
    // 900 Korean
    {"%1 - 제거",
     "%1 및 모든 구성 요소를 완전히 제거하시겠습니까?",
     "%1이(가) 컴퓨터에서 제거되었습니다.",
     "일부 파일이 사용 중이어서 Windows를 다시 시작할 때 제거됩니다:",
     "%1 폴더에 이 프로그램이 설치하지 않은 파일이 남아 있습니다. 이 파일도 삭제하시겠습니까?",
     "다른 제거 작업이 실행 중입니다. 완료될 때까지 기다린 후 다시 시도하십시오.",
     "%1의 일부를 제거하지 못했습니다.",
     "제거 정보 파일 %1을(를) 읽을 수 없습니다. 프로그램을 제거할 수 없습니다."},
    // 1000 Chinese (Traditional)
    {"%1 - 解除安裝",
     "確定要完全移除 %1 及其所有元件嗎？",
     "已成功從電腦移除 %1。",
     "部分檔案正在使用中，將在重新啟動 Windows 時移除：",
     "資料夾 %1 中仍有不是由此程式安裝的檔案。是否也要刪除這些檔案？",
     "另一個解除安裝程序正在執行。請等候它完成後再試一次。",
     "無法移除 %1 的部分項目。",
     "無法讀取解除安裝資訊檔 %1。無法解除安裝此程式。"},
    // 1100 Chinese (Simplified)
    {"%1 - 卸载",
     "确实要完全删除 %1 及其所有组件吗？",
     "已成功从计算机中删除 %1。",
     "部分文件正在使用中，将在重新启动 Windows 时删除：",
     "文件夹 %1 中仍有不是由此程序安装的文件。是否也删除这些文件？",
     "另一个卸载程序正在运行。请等待其完成后重试。",
     "无法删除 %1 的部分内容。",
     "无法读取卸载信息文件 %1。无法卸载此程序。"},
    // 1200 Russian
    {"%1 - Удаление",
     "Вы действительно хотите полностью удалить %1 и все его компоненты?",
     "Программа %1 успешно удалена с компьютера.",
     "Некоторые файлы используются и будут удалены при перезагрузке Windows:",
     "В папке %1 остались файлы, которые не были установлены этой программой. Удалить их тоже?",
     "Уже выполняется другое удаление. Дождитесь его завершения и повторите попытку.",
     "Не удалось удалить некоторые компоненты %1.",
     "Не удалось прочитать файл сведений об удалении %1. Программу невозможно удалить."},
}};

}  // namespace

std::string UninstallerMessage(std::int16_t languageBase, UninstallerText text,
                               const std::string& insert) {
  std::size_t language = 0;
  if (languageBase >= 100 && languageBase <= 1200 && languageBase % 100 == 0) {
    language = static_cast<std::size_t>(languageBase / 100 - 1);
  }
  std::string message(kTexts[language][static_cast<std::size_t>(text)]);
  if (std::size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, insert);
  return message;
}

}  // namespace zeb::uninstaller
