<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>отвечать «да» на каждый вопрос (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>вывести один объект JSON в stdout, без хода выполнения</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>выводить только ошибки</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: отклонить файл с другим хешем SHA-256
(64 шестнадцатеричных символа), прежде чем что-либо отправлено</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>ждать подключения контроллера (без SECONDS без ограничения)
вместо завершения с кодом 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, с --wait: N контроллеров один за другим, каждый подключается
после того, как закончен предыдущий (0: до остановки)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>справка программы или команды</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>версия программы обновления</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>каждый найденный контроллер: тип, половины, версия прошивки</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Перечисляет каждый найденный контроллер: его тип, путь каждой половины и версию прошивки,
а для контроллера, который не удалось открыть, — почему.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>прошивка контроллера против новейшей на сервере обновлений</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Показывает версию прошивки контроллера, новейшую версию на сервере обновлений для его модели,
новее ли она, и её список изменений; также новую сборку программы обновления, если есть.
Ничего не меняет.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>всё обновление по сети: проверка, вопрос, загрузка, передача, установка</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>отправить локальный образ прошивки в контроллер (без сети)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Спрашивает, записать ли FILE в контроллер, затем отправляет FILE в контроллер
и следит за установкой. Без сети.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>загрузить журнал контроллера</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Загружает журнал контроллера в FILE (по умолчанию: &lt;время запуска&gt;_log.enc в
текущей папке, имя, которое даёт ему окно).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>обновления, выполненные на этом компьютере</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Перечисляет обновления, выполненные на этом компьютере, новые первыми: контроллер, версии,
чем закончилось каждое и что сообщил контроллер при следующем обновлении или проверке.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Коды выхода:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    готово (или контроллеры перечислены, или check нашёл новую версию)
  1    ошибка или неверный вызов
  2    нечего делать (версия новейшая, или на вопрос ответили «нет»)
  3    контроллер не найден
  130  остановлено пользователем, прежде чем что-либо отправлено
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; см. &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; см. &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 не является параметром %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 требует 64 шестнадцатеричных символа, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS требует целого числа секунд больше 0, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat требует целого числа контроллеров (0: до остановки), а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat требует --wait: каждый контроллер после первого подключается</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version не принимает других параметров</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 требует FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE не может быть пустым</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>Программа обновления Quilmo в терминале: находит подключённый DJ-контроллер Quilmo
по USB HID, проверяет сервер обновлений и записывает прошивку в контроллер.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: сначала спрашивать этот сервер
(можно повторять; раньше QUILMO_UPDATE_SERVERS, updater.conf
и встроенного)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: читать офлайн-пакет DIR, без сети</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Проверяет сервер обновлений, спрашивает, обновить ли контроллер до новейшей версии,
загружает образ, отправляет его в контроллер и следит за установкой.
С --from DIR: то же из офлайн-пакета (см. bundle), без сети.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>скопировать в папку то, что нужно для офлайн-обновления</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Копирует в DIR индекс сервера обновлений, его подпись, а также список изменений и образ
каждой MODEL (ключ индекса, например ZR8 или KOWA44; без них — каждая модель, которую
предлагает индекс), каждый проверенный так же, как при обновлении. «update --from DIR»
затем обновляет без сети, с теми же проверками.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>проверить сайт обновлений перед публикацией</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Читает сайт по URL (базовый адрес сервера обновлений), в DIR (папка со структурой
сайта или офлайн-пакет) или, без них, встроенный сервер обновлений
собственным разбором, проверкой подписи и правилами программы обновления. Выводит для
каждого типа контроллера, что будет предложено контроллеру каждой версии (версия,
полученные список изменений и образ, проверенные размер и SHA-256 образа), и
каждую строку индекса, которую обновление отвергнет или проигнорирует. Код выхода 0 только
если сайт в порядке.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server требует адрес http или https с хостом, а не «%1»</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from требует папку</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from не читает сервер: --server с ним бесполезен</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 требует DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: все подключённые контроллеры одновременно; с
--wait также каждый, подключённый тем временем (--repeat N: пока
не будут взяты N контроллеров)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Передача:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Обновление:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Идёт обновление прошивки. Если закрыть программу сейчас, контроллер может перестать работать. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · осталось %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Ход передачи</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Обновить устройство</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Скачать файл журнала</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Остановить скачивание журнала</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Отправка прошивки на контроллер</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Какая часть прошивки скачана или отправлена на контроллер</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Установка на контроллер</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Насколько контроллер продвинулся в установке прошивки</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Состояние скачивания и передачи прошивки</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Состояние установки на контроллере</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Находит подключённый контроллер и проверяет, есть ли новая прошивка</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Отправляет прошивку на контроллер и устанавливает её</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Сохраняет журнал контроллера в файл рядом с программой</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Останавливает чтение журнала контроллера</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Обновить до последней версии?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Текущая версия контроллера: %1.%2
Последняя версия: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Передача: скачивание новой версии</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Ваша версия Quilmo updater: 0.%1
Последняя версия: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Дождитесь окончания загрузки нового Quilmo Updater.
Закройте программу и установите новую версию Quilmo Updater.
Затем снова запустите обновление контроллера.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>На контроллере уже последняя версия прошивки</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Устройство не найдено.
Подключите его.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Файл журнала скачан не полностью: получено частей — %1, заявлено — %2.
Он находится в папке программы.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Файл журнала скачан полностью.
Он находится в папке программы.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Проверьте соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Файл обновления не найден.
Проверьте свободное место на диске и повторите попытку.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Ошибка HID-устройства</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Передача: идёт</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Передача: завершена</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Обновление: идёт. Не выключайте устройство!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Обновление: завершено</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>Обновление успешно установлено. Закройте программу и отключите или выключите контроллер.
После повторного подключения или включения на устройстве будет последняя версия программного обеспечения.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Превышено время ожидания передачи.
Проверьте соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Передача не удалась. Пропущены пакеты.
Проверьте соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Передача не удалась. Неверная контрольная сумма MD5.
Проверьте соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Обновление не удалось. Неверный файл или внутренняя ошибка.
Проверьте соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 подключён</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 подключён</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK подключён</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT подключён</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE подключён</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q подключён</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q подключён</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 подключён</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 подключён</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 подключён</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 подключён</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 подключён</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 подключён</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 подключён</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 подключён</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Проблема с подключением к интернету</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Ошибка при сохранении прошивки на диск.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Проверьте диск и соединение между компьютером и контроллером и повторите обновление.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>Скачанный образ не совпадает с указанным в индексе сервера обновлений.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>Обновление до %1 применилось: контроллер сообщает версию %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>Обновление до %1 не применилось: контроллер по-прежнему сообщает версию %2. Обновите его ещё раз.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>Последнее обновление этого контроллера %1 до версии %2 не завершилось. Отправить его образ ещё раз сейчас?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>Последнее обновление этого контроллера %1 из локального файла не завершилось. Отправить его образ ещё раз сейчас?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>Индекс сервера обновлений не подписан издателем программы обновления.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Сервер обновлений предложил индекс старше того, который эта программа обновления уже получала.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>Срок действия индекса сервера обновлений истёк.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Отчёт об этом запуске находится в %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Контроллер найден, но доступ к нему запрещён. Правило udev, которое разрешает доступ, установлено и действует со следующего подключения: отключите контроллер и подключите его снова.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Контроллер найден, но доступ к нему запрещён. Чтобы разрешить доступ, выполните sudo cp %1 /etc/udev/rules.d/ и переподключите контроллер.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Контроллер найден, но доступ к нему запрещён. Чтобы разрешить доступ, установите правило udev 70-quilmo-units.rules, как описано в README программы обновления, и переподключите контроллер.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1 %, осталось %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Новая прошивка для контроллера</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Скачивание прошивки</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Передача: готово, нажмите «Обновить устройство»</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Новая версия Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>Устройство используется другой программой обновления.
Закройте другую программу обновления и повторите попытку.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Папка %1 программы обновления Quilmo используется другой программой обновления (процесс %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>Индекс сервера обновлений подписан временем из будущего; проверьте дату и время на этом компьютере.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>Запись программы обновления о последнем принятом индексе повреждена. Если удалить этот файл, будет принят текущий индекс сервера обновлений:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Передача: загрузка не удалась, новая попытка через %1 с (%2 из %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Файл прошивки изменился после проверки, поэтому он не был отправлен целиком и ничего не установлено.
Попробуйте обновить ещё раз.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Не удаётся записать журнал обновлений %1: %2. Ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Не удаётся получить индекс %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>Индекс больше %1 байт: обновление его отвергает.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Эта сборка не проверяет подпись: принимается любая копия индекса.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Не удаётся получить подпись индекса: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>Индекс отвергается: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>Индекс подписан в будущем (%1): однажды принятый, он заставит отвергать каждый индекс, подписанный раньше.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>Подпись верна: подписано %1 ключом этой сборки.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>обновление отвергает этот адрес</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>строка %1 игнорируется: в ней нет «=»</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>строка %1 игнорируется: программа обновления не читает ключ %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>строка %1 игнорируется: %2 указан снова в строке %3, которая и действует</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>строка %1 отвергается: %2 — не версия, которую может иметь контроллер (целое число от 0 до 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>строка %1 отвергается: %2 — не 64 шестнадцатеричных символа, поэтому весь индекс не принимается</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (левая половина)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (правая половина)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Тип контроллера %1: ничего не предлагается</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Тип контроллера %1: ничего не предлагается: в подписанном индексе нет %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Тип контроллера %1: контроллеру с версией от 0.0 до %2 предлагается %3; с %3 и новее — ничего</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Тип контроллера %1: %2 не предлагается ни одному контроллеру</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  список изменений %1: %2 байт</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  не удаётся получить список изменений %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  не удаётся получить образ %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  образ %1: %2 байт, больше %3, которые принимает контроллер</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  образ %1: %2 байт, Sha256 не указан</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  образ %1: %2 байт, его Sha256 совпадает</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  образ %1: %2 байт, его Sha256 не совпадает с индексом</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Сайт в порядке.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Сайт не в порядке: ошибок: %1.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>Время индекса, сохранённое в %1, повреждено: любой индекс отвергается, пока его не удалят.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Идёт обновление прошивки; сначала оно завершится.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Ничего не записано: нет терминала, чтобы задать вопрос; --yes отвечает на него «да».</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Обновить %1 с %2 до %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Записать %3 в %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[д/Н]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Ничего не записано: ответ был «нет».</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>д|да</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>н|нет</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Ответьте д или н.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Ожидание подключения контроллера...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(одна половина; вторая не подключена)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>прошивка %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>прошивка неизвестна (версия не сообщается)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>серийный номер %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 подключён (%2), прошивка %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 подключён (%2), прошивка неизвестна (версия не сообщается)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Ожидание подключения следующего контроллера...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>нечего делать</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>нет контроллера</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Контроллер %1 из %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Контроллер %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>нет контроллера</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (это предложит quilmo-cli update)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Да (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Последняя версия: %1 (новее, чем на контроллере)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Список изменений:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Доступна новая сборка Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Сначала нужен новый Quilmo updater (0.%1): установите его с %2, затем обновите контроллер.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Локальный файл прошивки готов к записи: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>локальный файл</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>не завершено (прервано)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>отправлено</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>установлено</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>предложено повторно</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>применено (контроллер сообщил %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>не применено (контроллер сообщил %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Не удаётся записать файл журнала %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Журнал сдвоенного контроллера прочитать нельзя.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Чтение журнала</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Файл журнала скачан полностью: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Обновлений пока не записано.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>Не удаётся прочитать файл %1, или он пуст.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>SHA-256 файла %1 — %2, а не %3: ничего не отправлено.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>Образ %1 уже здесь; загрузка не нужна.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Загрузка не удалась; новая попытка через %1 с (%2 из %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Загрузка продолжается с %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байт)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Пакет не создан: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>занято: используется другой программой обновления</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Показаны только последние записи (%1): предшествующие им %2 байт истории не прочитаны.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 слишком велик для образа прошивки: %2 байт, допустимо не более %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Пакет находится в %1; его читает «quilmo-cli update --from %1».</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: пропущено (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Стенд: готово %1, с ошибкой %2, пропущено %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>С ошибкой: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
</context>
</TS>
