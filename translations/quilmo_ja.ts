<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>すべての質問に「はい」と答える (update、flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>stdout に JSON オブジェクトを 1 つ出力し、進行状況は出さない</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>失敗だけを出力する</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: SHA-256 ダイジェストの異なるファイルを、何も送る前に拒否する
(16 進数 64 文字)</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>コントローラーが接続されるまで待つ (SECONDS がなければ無制限)
終了コード 3 で終わる代わりに</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update、--wait と共に: N 台のコントローラーを順に、それぞれ
前の台が終わってから接続する (0: 止めるまで)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>プログラムまたはコマンドのヘルプ</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>アップデーターのバージョン</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>見つかったすべてのコントローラー: 型、ハーフ、ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>見つかったすべてのコントローラーを一覧表示します: 型、各ハーフのパス、ファームウェアのバージョン、
開けなかったコントローラーについてはその理由。</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>コントローラーのファームウェアと更新サーバーの最新版の比較</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>コントローラーのファームウェアのバージョン、そのモデルの更新サーバー上の最新版、
それが新しいかどうか、その変更履歴を表示します。新しいアップデーターがあればそれも。
何も変更しません。</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>オンライン更新のすべて: 確認、質問、ダウンロード、転送、インストール</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>ローカルのファームウェアイメージをコントローラーに送る (ネットワークなし)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>FILE をコントローラーに書き込むか尋ね、FILE をコントローラーに送って
インストールを見届けます。ネットワークは使いません。</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>コントローラーのログをダウンロードする</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>コントローラーのログを FILE にダウンロードします (既定: 現在のフォルダーの
&lt;開始時刻&gt;_log.enc、ウィンドウが付ける名前)。</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>このコンピューターで行った更新</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>このコンピューターで行った更新を新しい順に一覧表示します: コントローラー、バージョン、
それぞれの結果、次の更新または確認でコントローラーが報告した内容。</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>終了コード:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    完了 (またはコントローラーを一覧表示、または check が新しいバージョンを発見)
  1    失敗、または誤った使い方
  2    何もすることがない (最新、または質問に「いいえ」と回答)
  3    コントローラーが見つからない
  130  何も送る前にユーザーが中止
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; &apos;quilmo-cli %1 --help&apos; を参照</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; &apos;quilmo-cli --help&apos; を参照</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 には 16 進数 64 文字が必要です (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS には 0 より大きい整数の秒数が必要です (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat には整数の台数が必要です (0: 止めるまで、&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat には --wait が必要です: 最初の台の後の各台は後から接続されます</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version は他のオプションを取りません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 には FILE が必要です</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE を空にはできません</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>端末から使う Quilmo アップデーター: 接続された Quilmo DJ コントローラーを
USB HID で見つけ、更新サーバーを確認し、ファームウェアをコントローラーに書き込みます。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: この更新サーバーに最初に問い合わせる
(繰り返し指定可。QUILMO_UPDATE_SERVERS、updater.conf、
組み込みのサーバーより先)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: オフラインバンドル DIR を読む (ネットワークなし)</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>更新サーバーを確認し、コントローラーを最新版に更新するか尋ね、
イメージをダウンロードしてコントローラーに送り、インストールを見届けます。
--from DIR を付けると、オフラインバンドル (bundle を参照) から同じことをネットワークなしで行います。</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>オフライン更新に必要なものをフォルダーにコピーする</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>更新サーバーのインデックスとその署名、各 MODEL (ZR8 や KOWA44 などのインデックスのキー。
指定なしならインデックスが提供するすべてのモデル) の変更履歴とイメージを DIR にコピーします。
それぞれ更新時と同じく確認されます。その後「update --from DIR」で
ネットワークなしに同じ確認を行って更新できます。</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>公開前に更新サイトを確認する</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>URL (更新サーバーのベースアドレス)、DIR (サイトと同じ構成のフォルダー
またはオフラインバンドル)、どちらもなければ組み込みの更新サーバーのサイトを、
アップデーター自身のパーサー、署名確認、規則で読み込みます。コントローラーの
種類ごとに、各バージョンのコントローラーに何が提供されるか (バージョン、
取得した変更履歴とイメージ、イメージのサイズと SHA-256 の確認結果) と、
更新で拒否または無視されるインデックスの各行を表示します。終了コード 0 は
サイトに問題がない場合だけです。</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server にはホストを含む http または https のアドレスが必要です (「%1」ではありません)</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from はサーバーを読みません。--server は一緒に使えません</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 には DIR が必要です</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: 接続されたすべてのコントローラーを同時に; --wait と共に
その間に接続されたものも (--repeat N: N 台を
受け付けるまで)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>転送:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>更新:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>ファームウェアの更新中です。今閉じると、コントローラーが使えなくなるおそれがあります。それでも閉じますか？</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · 残り %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>ログファイルをダウンロード</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>ログのダウンロードを中止</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>コントローラーへのファームウェア送信</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>ファームウェアのダウンロードまたはコントローラーへの送信がどこまで進んだか</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>コントローラーへのインストール</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>コントローラーでのファームウェアのインストールの進み具合</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>ファームウェアのダウンロードと転送の状態</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>コントローラーでのインストールの状態</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>接続されたコントローラーを探し、新しいファームウェアがあるか確認します</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>ファームウェアをコントローラーに送信してインストールします</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>コントローラーのログをプログラムと同じフォルダーのファイルに読み出します</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>コントローラーのログの読み出しを中止します</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>最新バージョンに更新しますか？</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>コントローラーの現在のバージョン: %1.%2
最新バージョン: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>転送: 新しいバージョンをダウンロード中</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>お使いの Quilmo updater のバージョン: 0.%1
最新バージョン: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>新しい Quilmo Updater のダウンロードが終わるまでお待ちください。
プログラムを閉じて、新しいバージョンの Quilmo Updater をインストールしてください。
その後、もう一度コントローラーを更新してください。</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>コントローラーのソフトウェアは最新です</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>デバイスが見つかりません。
接続してください。</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>ログファイルが不完全です: %2 個中 %1 個のパートを受信しました。
プログラムのフォルダーにあります。</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>ログファイルのダウンロードが完了しました。
プログラムのフォルダーにあります。</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>更新ファイルが見つかりません。
ディスクの空き容量を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>HID デバイスのエラー</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>転送: 実行中</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>転送: 完了</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>更新: 実行中。デバイスの電源を切らないでください！</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>更新: 完了</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>更新は正しくインストールされました。プログラムを閉じて、コントローラーを取り外すか電源を切ってください。
再び接続するか電源を入れると、デバイスは最新のソフトウェアで動作します。</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送がタイムアウトしました。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送に失敗しました。パケットが抜けています。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送に失敗しました。MD5 が一致しません。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>更新に失敗しました。ファイルが正しくないか、内部エラーが発生しました。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 が接続されました</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 が接続されました</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK が接続されました</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT が接続されました</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE が接続されました</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q が接続されました</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q が接続されました</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 が接続されました</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 が接続されました</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 が接続されました</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 が接続されました</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 が接続されました</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 が接続されました</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 が接続されました</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 が接続されました</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>インターネット接続に問題があります</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>ファームウェアをディスクに保存できませんでした。</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>ディスクと、PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>ダウンロードしたイメージが更新サーバーのインデックスと一致しません。</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>%1 への更新が適用されました。コントローラーのバージョンは %2 です。</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>%1 への更新は適用されませんでした。コントローラーのバージョンはまだ %2 です。もう一度更新してください。</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>この %1 の %2 への前回の更新は完了しませんでした。今すぐイメージをもう一度送信しますか？</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>この %1 のローカルファイルからの前回の更新は完了しませんでした。今すぐイメージをもう一度送信しますか？</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>更新サーバーのインデックスには、アップデーターの発行元による署名がありません。</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>更新サーバーが、このアップデーターが既に受け取ったものより古いインデックスを提示しました。</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>更新サーバーのインデックスは有効期限が切れています。</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>今回の実行のレポートは %1 にあります。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。アクセスを許可する udev ルールはインストール済みで、次に接続したときから有効になります。コントローラーを抜いて、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。許可するには sudo cp %1 /etc/udev/rules.d/ を実行し、コントローラーを接続し直してください。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。許可するには、アップデーターの README の説明に従って udev ルール 70-quilmo-units.rules をインストールし、コントローラーを接続し直してください。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1%、残り %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>コントローラーの新しいファームウェア</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>ファームウェアのダウンロード</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>転送: 準備完了。「デバイスを更新」を押してください</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Quilmo Updater の新しいバージョン</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>このユニットは別のアップデーターが使用中です。
別のアップデーターを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Quilmo アップデーターのフォルダー %1 は別のアップデーターが使用中です (プロセス %2)。</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>アップデートサーバーのインデックスは未来の時刻で署名されています。このコンピューターの日付と時刻を確認してください。</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>アップデーターが最後に受け入れたインデックスの記録が壊れています。このファイルを削除すると、アップデートサーバーの現在のインデックスが受け入れられます:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>転送: ダウンロードに失敗しました。%1 秒後に再試行します（%2/%3）</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>ファームウェアファイルが確認後に変更されたため、すべては送信されず、何もインストールされませんでした。
もう一度アップデートしてください。</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>アップデート履歴 %1 に書き込めません: %2。何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>サイト: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>インデックス %1 を取得できません: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>インデックスが %1 バイトを超えています。更新では拒否されます。</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>このビルドは署名を確認しません。インデックスのどのコピーも受け入れられます。</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>インデックスの署名を取得できません: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>インデックスは拒否されます: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>インデックスの署名日時が未来です (%1)。一度受け入れると、それより前に署名されたインデックスはすべて拒否されます。</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>署名は有効です: %1 にこのビルドの鍵で署名されています。</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>更新ではこのアドレスは拒否されます</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>%1 行目は無視されます:「=」がありません</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>%1 行目は無視されます: アップデーターはキー %2 を読みません</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>%1 行目は無視されます: %2 が %3 行目で再び指定されており、そちらが優先されます</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>%1 行目は拒否されます: %2 はコントローラーが持てるバージョン (0 から 255 の整数) ではありません</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>%1 行目は拒否されます: %2 が 16 進数 64 文字ではないため、インデックス全体が信頼されません</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (左側)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (右側)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>コントローラーの種類 %1: 何も提供されません</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>コントローラーの種類 %1: 何も提供されません。署名付きインデックスに %2 がありません</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>コントローラーの種類 %1: 0.0 から %2 のコントローラーには %3 が提供されます。%3 以降には何も提供されません</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>コントローラーの種類 %1: %2 はどのコントローラーにも提供されません</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  変更履歴 %1: %2 バイト</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  変更履歴 %1 を取得できません: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  イメージ %1 を取得できません: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  イメージ %1: %2 バイト。コントローラーが受け付ける %3 を超えています</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  イメージ %1: %2 バイト。Sha256 の指定なし</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  イメージ %1: %2 バイト。Sha256 は一致します</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  イメージ %1: %2 バイト。Sha256 がインデックスと一致しません</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>サイトに問題はありません。</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>サイトに問題があります: %1 件。</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>%1 に保存されたインデックスの時刻が壊れています。削除するまですべてのインデックスが拒否されます。</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>ファームウェアの更新中です。更新が終わってから終了します。</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>書き込みませんでした。確認する端末がありません。--yes を付けると確認に「はい」と答えます。</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>%1 を %2 から %3 に更新しますか？</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>%1 (%2) に %3 を書き込みますか？</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[はい(y)/いいえ(N)]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>書き込みませんでした。答えは「いいえ」でした。</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>はい|y</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>いいえ|n</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>はい (y) か いいえ (n) で答えてください。</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>コントローラーが接続されるのを待っています...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(片側のみ。もう片方が接続されていません)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>ファームウェア不明 (バージョンの報告なし)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 に接続しました (%2)、ファームウェア %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 に接続しました (%2)、ファームウェア不明 (バージョンの報告なし)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>次のコントローラーが接続されるのを待っています...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>更新不要</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>コントローラーなし</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>コントローラー %1/%2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>コントローラー %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>コントローラーなし</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update で実行できます)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 はい (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>最新バージョン: %1 (コントローラーのバージョンより新しい)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>変更履歴:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>新しい Quilmo updater があります: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>先に新しい Quilmo updater (0.%1) が必要です。%2 からインストールしてから、コントローラーを更新してください。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>ローカルのファームウェアファイルを書き込む準備ができています: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>終了なし (中断)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>再度提案済み</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>適用済み (コントローラーの報告: %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>未適用 (コントローラーの報告: %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>ログファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>デュアル構成のコントローラーのログは読み出せません。</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>ログの読み出し</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>ログファイルのダウンロードが完了しました: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>更新の記録はまだありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>%1 を読み込めないか、空です。</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 の SHA-256 は %2 で、%3 ではありません。何も送信していません。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>%1 のイメージはすでにここにあります。ダウンロードは不要です。</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>ダウンロードに失敗しました。%1 秒後に再試行します（%2/%3）...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>ダウンロードを %1 % から再開します。</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 バイト)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>バンドルは作成されませんでした: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>使用中: 別のアップデーターが使用しています</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>最新の %1 件の記録のみを表示しています。それより前の履歴 %2 バイトは読み込まれていません。</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 はファームウェアイメージとしては大きすぎます: %2 バイト、上限は %3 バイトです。</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>バンドルは %1 にあります。「quilmo-cli update --from %1」で読み込めます。</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: スキップ（%2）</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>ベンチ: 完了 %1、失敗 %2、スキップ %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>完了: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
</context>
</TS>
