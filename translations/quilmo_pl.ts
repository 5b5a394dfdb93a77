<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>odpowiadać „tak” na każde pytanie (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>wypisać jeden obiekt JSON na stdout, bez postępu</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>wypisywać tylko błędy</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: odrzucić plik o innym skrócie SHA-256
(64 znaki szesnastkowe), zanim cokolwiek zostanie wysłane</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>czekać na podłączenie kontrolera (bez SECONDS bez limitu)
zamiast kończyć z kodem wyjścia 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, z --wait: N kontrolerów jeden po drugim, każdy podłączany
po zakończeniu poprzedniego (0: do zatrzymania)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>pomoc programu lub polecenia</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>wersja aktualizatora</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>każdy znaleziony kontroler: typ, połówki, wersja oprogramowania</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Wypisuje każdy znaleziony kontroler: jego typ, ścieżkę każdej połówki i wersję oprogramowania,
a dla kontrolera, którego nie udało się otworzyć, dlaczego.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>oprogramowanie kontrolera wobec najnowszego na serwerze aktualizacji</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Pokazuje wersję oprogramowania kontrolera, najnowszą na serwerze dla jego modelu,
czy jest nowsza, oraz jej listę zmian; także nowszą wersję aktualizatora, jeśli jest.
Niczego nie zmienia.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>cała aktualizacja online: sprawdzenie, pytanie, pobranie, przesłanie, instalacja</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>wysłać lokalny obraz oprogramowania do kontrolera (bez sieci)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Pyta, czy wgrać FILE do kontrolera, potem wysyła FILE do kontrolera
i śledzi go podczas instalacji. Bez sieci.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>pobrać dziennik kontrolera</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Pobiera dziennik kontrolera do FILE (domyślnie: &lt;czas startu&gt;_log.enc w
bieżącym folderze, nazwa, którą nadaje mu okno).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>aktualizacje wykonane na tym komputerze</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Wypisuje aktualizacje wykonane na tym komputerze, najnowsze najpierw: kontroler, wersje,
jak każda się zakończyła i co kontroler zgłosił przy następnej aktualizacji lub sprawdzeniu.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Kody wyjścia:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    gotowe (lub kontrolery wypisane, lub check znalazł nowszą wersję)
  1    błąd lub złe użycie
  2    nic do zrobienia (aktualne lub odpowiedź „nie” na pytanie)
  3    nie znaleziono kontrolera
  130  zatrzymane przez użytkownika, zanim cokolwiek wysłano
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; zobacz &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; zobacz &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 nie jest opcją polecenia %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 wymaga 64 znaków szesnastkowych, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS wymaga całkowitej liczby sekund powyżej 0, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat wymaga całkowitej liczby kontrolerów (0: do zatrzymania), a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat wymaga --wait: każdy kontroler po pierwszym jest podłączany</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version nie przyjmuje innych opcji</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 wymaga FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE nie może być pusty</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>Aktualizator Quilmo w terminalu: znajduje podłączony kontroler DJ Quilmo
przez USB HID, sprawdza serwer aktualizacji i zapisuje oprogramowanie w kontrolerze.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: najpierw pytać ten serwer aktualizacji
(można powtarzać; przed QUILMO_UPDATE_SERVERS, updater.conf
i wbudowanym)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: czytać pakiet offline DIR, bez sieci</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Sprawdza serwer aktualizacji, pyta, czy zaktualizować kontroler do najnowszej wersji,
pobiera obraz, wysyła go do kontrolera i śledzi kontroler podczas instalacji.
Z --from DIR: to samo z pakietu offline (zob. bundle), bez sieci.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>skopiować do folderu to, czego potrzebuje aktualizacja offline</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Kopiuje do DIR indeks serwera aktualizacji, jego podpis oraz listę zmian i obraz
każdego MODEL (klucz indeksu, np. ZR8 lub KOWA44; brak: każdy model, który oferuje
indeks), każdy sprawdzony tak, jak sprawdza go aktualizacja. „update --from DIR”
aktualizuje potem bez sieci, z tymi samymi kontrolami.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>sprawdzić witrynę aktualizacji przed publikacją</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Czyta witrynę pod URL (adres bazowy serwera aktualizacji), w DIR (folder o układzie
witryny lub pakiet offline) albo, bez nich, wbudowany serwer aktualizacji
parserem, kontrolą podpisu i regułami programu aktualizującego. Wypisuje dla
każdego typu kontrolera, co zostałoby zaoferowane kontrolerowi w każdej wersji (wersja,
pobrane lista zmian i obraz, sprawdzony rozmiar i SHA-256 obrazu), oraz
każdy wiersz indeksu, który aktualizacja by odrzuciła lub pominęła. Kod wyjścia 0 tylko
wtedy, gdy witryna jest w porządku.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server wymaga adresu http lub https z hostem, a nie „%1”</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from wymaga folderu</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from nie czyta serwera: --server nie ma z nim sensu</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 wymaga DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: każdy podłączony kontroler, wszystkie naraz; z
--wait także każdy podłączony w międzyczasie (--repeat N: aż
zostanie przyjętych N kontrolerów)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Przesyłanie:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aktualizacja:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Trwa aktualizacja firmware&apos;u. Zamknięcie programu teraz może sprawić, że kontroler przestanie działać. Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · pozostało %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Aktualizuj urządzenie</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Pobierz plik dziennika</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Zatrzymaj pobieranie dziennika</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Wysyłanie firmware&apos;u do kontrolera</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Jaka część firmware&apos;u została pobrana lub wysłana do kontrolera</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Instalowanie na kontrolerze</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Jak daleko kontroler jest z instalacją firmware&apos;u</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Stan pobierania i przesyłania firmware&apos;u</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Stan instalacji na kontrolerze</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Wyszukuje podłączony kontroler i sprawdza, czy jest nowszy firmware</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Wysyła firmware do kontrolera i go instaluje</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Zapisuje dziennik kontrolera do pliku obok programu</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Zatrzymuje odczyt dziennika kontrolera</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Czy zaktualizować do najnowszej wersji?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Obecna wersja kontrolera: %1.%2
Najnowsza wersja: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Przesyłanie: pobieranie nowej wersji</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Używana wersja Quilmo updater: 0.%1
Najnowsza wersja: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Poczekaj na pobranie nowego Quilmo Updater.
Zamknij program i zainstaluj nową wersję Quilmo Updater.
Następnie ponów aktualizację kontrolera.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>Kontroler ma już najnowsze oprogramowanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Nie znaleziono urządzenia.
Podłącz je.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Plik dziennika jest niekompletny: odebrano %1 części z %2 zapowiedzianych.
Znajdziesz go w folderze programu.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Plik dziennika został pobrany w całości.
Znajdziesz go w folderze programu.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Sprawdź połączenie między komputerem a kontrolerem i spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Nie znaleziono pliku aktualizacji.
Sprawdź ilość wolnego miejsca na dysku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Błąd urządzenia HID</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Przesyłanie: w toku</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Przesyłanie: zakończone</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Aktualizacja: w toku. Nie wyłączaj urządzenia!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Aktualizacja: zakończona</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>Aktualizacja została poprawnie zainstalowana. Zamknij program i odłącz lub wyłącz kontroler.
Po ponownym podłączeniu lub włączeniu urządzenie będzie miało najnowsze oprogramowanie.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Przekroczono limit czasu przesyłania.
Sprawdź połączenie między komputerem a kontrolerem i spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Przesyłanie nie powiodło się. Pominięto pakiety.
Sprawdź połączenie między komputerem a kontrolerem i spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Przesyłanie nie powiodło się. Nieprawidłowa suma MD5.
Sprawdź połączenie między komputerem a kontrolerem i spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Aktualizacja nie powiodła się. Nieprawidłowy plik lub błąd wewnętrzny.
Sprawdź połączenie między komputerem a kontrolerem i spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>Podłączono ZR8</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>Podłączono ZR6</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>Podłączono ZRK</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>Podłączono LUNO XT</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>Podłączono LUNO SE</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>Podłączono DRAVIK5Q</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>Podłączono DRAVIK9Q</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>Podłączono PLK86/PLK72</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>Podłączono PLK41/PLK35</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>Podłączono WQN-3</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>Podłączono WQN-7</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>Podłączono KOWA44</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>Podłączono HAZU31</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>Podłączono HAZU58</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>Podłączono KOWA23</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Problem z połączeniem internetowym</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Błąd zapisu firmware&apos;u na dysku.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Sprawdź dysk i połączenie między komputerem a kontrolerem, a następnie spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>Pobrany obraz nie zgadza się z indeksem serwera aktualizacji.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>Aktualizacja do %1 powiodła się: kontroler zgłasza %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>Aktualizacja do %1 nie powiodła się: kontroler nadal zgłasza %2. Zaktualizuj go ponownie.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>Ostatnia aktualizacja tego kontrolera %1 do wersji %2 nie została ukończona. Wysłać teraz ponownie jego obraz?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>Ostatnia aktualizacja tego kontrolera %1 z pliku lokalnego nie została ukończona. Wysłać teraz ponownie jego obraz?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>Indeks serwera aktualizacji nie jest podpisany przez wydawcę programu aktualizującego.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Serwer aktualizacji zaproponował indeks starszy niż ten, który ten program aktualizujący już widział.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>Indeks serwera aktualizacji wygasł.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Raport z tego uruchomienia znajduje się w %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Znaleziono kontroler, ale odmówiono dostępu. Reguła udev, która na niego zezwala, jest zainstalowana i działa od następnego podłączenia: odłącz kontroler i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Znaleziono kontroler, ale odmówiono dostępu. Aby zezwolić na dostęp, wykonaj sudo cp %1 /etc/udev/rules.d/ i podłącz kontroler ponownie.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Znaleziono kontroler, ale odmówiono dostępu. Aby zezwolić na dostęp, zainstaluj regułę udev 70-quilmo-units.rules zgodnie z opisem w pliku README programu aktualizującego i podłącz kontroler ponownie.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1%, pozostało %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Lista zmian</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Nowy firmware dla kontrolera</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Pobieranie firmware&apos;u</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Przesyłanie: gotowe, naciśnij „Aktualizuj urządzenie”</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Nowa wersja Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>Urządzenie jest używane przez inny program aktualizujący.
Zamknij inny program aktualizujący i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Folder %1 programu aktualizującego Quilmo jest używany przez inny program aktualizujący (proces %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>Indeks serwera aktualizacji jest podpisany czasem z przyszłości; sprawdź datę i godzinę na tym komputerze.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>Zapis programu aktualizującego o najnowszym przyjętym indeksie jest uszkodzony. Usunięcie tego pliku przyjmie bieżący indeks serwera aktualizacji:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Przesyłanie: pobieranie nie powiodło się, ponowna próba za %1 s (%2 z %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Plik oprogramowania zmienił się po sprawdzeniu, więc nie został wysłany w całości i nic nie zostało zainstalowane.
Spróbuj ponownie przeprowadzić aktualizację.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Nie można zapisać historii aktualizacji %1: %2. Nic nie zostało wysłane.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Witryna: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Nie można pobrać indeksu %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>Indeks ma ponad %1 bajtów: aktualizacja go odrzuca.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Ta kompilacja nie sprawdza podpisu: przyjmowana jest każda kopia indeksu.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Nie można pobrać podpisu indeksu: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>Indeks jest odrzucany: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>Indeks jest podpisany w przyszłości (%1): po przyjęciu powodowałby odrzucanie każdego indeksu podpisanego wcześniej.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>Podpis jest ważny: złożony %1 kluczem tej kompilacji.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>aktualizacja odrzuca ten adres</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>wiersz %1 jest pomijany: nie zawiera „=”</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>wiersz %1 jest pomijany: program aktualizujący nie czyta klucza %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>wiersz %1 jest pomijany: %2 występuje ponownie w wierszu %3, który wygrywa</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>wiersz %1 jest odrzucany: %2 nie jest wersją, którą może mieć kontroler (liczba całkowita od 0 do 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>wiersz %1 jest odrzucany: %2 nie ma 64 znaków szesnastkowych, więc cały indeks jest niewiarygodny</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (lewa połowa)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (prawa połowa)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Typ kontrolera %1: nic nie jest oferowane</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Typ kontrolera %1: nic nie jest oferowane: podpisany indeks nie podaje %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Typ kontrolera %1: kontrolerowi z wersją od 0.0 do %2 oferowana jest %3; od %3 wzwyż nic</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Typ kontrolera %1: %2 nie jest oferowana żadnemu kontrolerowi</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  lista zmian %1: %2 bajtów</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  nie można pobrać listy zmian %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  nie można pobrać obrazu %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  obraz %1: %2 bajtów, więcej niż %3, które przyjmuje kontroler</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  obraz %1: %2 bajtów, nie podano Sha256</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  obraz %1: %2 bajtów, jego Sha256 się zgadza</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  obraz %1: %2 bajtów, jego Sha256 nie zgadza się z indeksem</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Witryna jest w porządku.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Witryna nie jest w porządku: błędów: %1.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>Czas indeksu zapisany w %1 jest uszkodzony: każdy indeks jest odrzucany, dopóki nie zostanie usunięty.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Trwa aktualizacja oprogramowania układowego; najpierw zostanie ukończona.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Nic nie wgrano: brak terminala, w którym można zadać pytanie; --yes odpowiada na nie „tak”.</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Zaktualizować %1 z %2 do %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Wgrać %3 do %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[t/N]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Nic nie wgrano: odpowiedź brzmiała „nie”.</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>t|tak</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>n|nie</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Odpowiedz t lub n.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Oczekiwanie na podłączenie kontrolera...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(jedna połowa; druga nie jest podłączona)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>firmware nieznany (brak informacji o wersji)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>nr seryjny %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>Połączono z %1 (%2), firmware %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>Połączono z %1 (%2), firmware nieznany (brak informacji o wersji)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Oczekiwanie na podłączenie następnego kontrolera...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>nic do zrobienia</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>brak kontrolera</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Kontroler %1 z %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Kontroler %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>brak kontrolera</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (zaproponuje to quilmo-cli update)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Tak (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Najnowsza wersja: %1 (nowsza niż w kontrolerze)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Lista zmian:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Dostępna jest nowsza wersja Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Najpierw potrzebny jest nowszy Quilmo updater (0.%1): zainstaluj go z %2, a potem zaktualizuj kontroler.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Lokalny plik firmware&apos;u jest gotowy do wgrania: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>plik lokalny</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>bez zakończenia (przerwana)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłano</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>zainstalowano</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>niepowodzenie: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>zaproponowano ponownie</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>powiodła się (kontroler zgłosił %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>nie powiodła się (kontroler zgłosił %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Nie można zapisać pliku dziennika %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Nie można odczytać dziennika kontrolera podwójnego.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Odczyt dziennika</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Plik dziennika został pobrany w całości: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnej aktualizacji.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>Nie można odczytać pliku %1 lub jest on pusty.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>Plik %1 ma skrót SHA-256 %2, a nie %3: nic nie wysłano.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>Obraz %1 już tu jest; pobieranie nie jest potrzebne.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Pobieranie nie powiodło się; ponowna próba za %1 s (%2 z %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Pobieranie jest wznawiane od %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bajtów)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Pakiet nie został utworzony: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>zajęte: używane przez inny program aktualizujący</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Wyświetlono tylko %1 najnowszych wpisów: poprzedzające je %2 bajtów historii nie zostało odczytanych.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 jest za duży na obraz oprogramowania: %2 bajtów, najwyżej %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Pakiet jest w %1; „quilmo-cli update --from %1” go odczytuje.</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: pominięto (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Stanowisko: ukończono %1, nieudane %2, pominięto %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Ukończono: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Nieudane: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
</context>
</TS>
