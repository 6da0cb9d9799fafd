"""A push channel server from another implementation of the protocol, for testing our client against.

Prints its port once it listens. On both namespaces "handshake" is acknowledged with the ids it carried; a
"/guild" handshake is also answered with a "chat:receive" event.
"""
import asyncio

import socketio
from aiohttp import web


async def main():
    sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=1)
    app = web.Application()
    sio.attach(app)

    @sio.on("handshake")
    async def root_handshake(sid, player_id, guild_id):
        return [player_id, guild_id]

    @sio.on("handshake", namespace="/guild")
    async def guild_handshake(sid, player_id, guild_id):
        await sio.emit("chat:receive", {"entry": '{"Text":"hello"}'}, to=sid, namespace="/guild")
        return [{"entry": "{}"}], ["{}"]

    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
